#include "demos/demo_info_dialog.h"

#include "demos/extra_info.h"
#include "settings/control_helpers.h"
#include "util/paths.h"

#include <optional>
#include <string>

namespace {

constexpr int kFileName = 1059;

struct Field {
    int id;
    int limit;
    std::optional<std::string> LmpInfo::*text;
};

// In the order the chunks are shown and read back.
constexpr Field kFields[] = {
    {1028, 12, &LmpInfo::exe},
    {1030, 12, &LmpInfo::iwad},
    {1029, 1024, &LmpInfo::pwads},
    {1060, 256, &LmpInfo::comments},
};

} // namespace

CDemoInfoDlg::CDemoInfoDlg(platform::ui::Form* owner) : Dialog(kTemplate, owner) {
    SetToolTips({
        {1028, "The name of the Zarn EXE that was used to record the demo."},
        {1029, "The list of WAD files that might have been used when recording the demo."},
        {1030, "The name of the main WAD file used when recording the demo."},
        {1060, "Enter your comments. This is to help you remember what the demo was about."},
    });
}

void CDemoInfoDlg::OnInitDialog() {
    SetText(*this, kFileName, FileNameOf(m_demoPath, true), 0);
    // A demo that cannot be read (the reader has said so) shows empty fields.
    const std::optional<LmpInfo> info = LMP_ReadExtraInfo(m_demoPath);
    for (const Field& field : kFields) {
        platform::ui::Control control = Item(field.id);
        control.LimitText(field.limit);
        if (info && (*info).*field.text) {
            control.SetText(*((*info).*field.text)); // a longer text is shown whole
            control.SetModified(false);
        }
    }
}

void CDemoInfoDlg::OnOK() {
    LmpInfo info;
    bool changed = false;
    for (const Field& field : kFields) {
        std::string text;
        GetText(*this, field.id, text, field.limit + 1);
        if (!text.empty())
            info.*field.text = text;
        if (Item(field.id).IsModified())
            changed = true;
    }
    // The writer reports its own failures; the dialog closes either way.
    if (changed)
        LMP_WriteExtraInfo(info, m_demoPath);
    EndDialog(platform::ui::kIdOk);
}
