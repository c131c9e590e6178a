#include "demos/demo_info_dialog.h"

#include "controls/control_helpers.h"
#include "demos/demo_info_controls.h"
#include "demos/extra_info.h"
#include "platform/translations.h"
#include "platform/ui/readable_text.h"
#include "util/paths.h"

#include <optional>
#include <string>

namespace {

using namespace demo_info;

struct Field {
    int id;
    int limit;
    std::optional<std::string> LmpInfo::*text;
};

// In the order the chunks are shown and read back.
constexpr Field kFields[] = {
    {kExe, 12, &LmpInfo::exe},
    {kIwad, 12, &LmpInfo::iwad},
    {kPwads, 1024, &LmpInfo::pwads},
    {kComments, 256, &LmpInfo::comments},
};
static_assert(std::size(kFields) == CDemoInfoDlg::kFieldCount);

} // namespace

CDemoInfoDlg::CDemoInfoDlg(platform::ui::Form* owner) : Dialog(kTemplate, owner) {
    SetToolTips({
        {kExe, platform::Translate("DemoInfoDialog",
                                   "The name of the Zarn EXE that was used to record the demo.")},
        {kPwads, platform::Translate(
                     "DemoInfoDialog",
                     "The list of WAD files that might have been used when recording the demo.")},
        {kIwad, platform::Translate("DemoInfoDialog",
                                    "The name of the main WAD file used when recording the demo.")},
        {kComments,
         platform::Translate(
             "DemoInfoDialog",
             "Enter your comments. This is to help you remember what the demo was about.")},
    });
}

void CDemoInfoDlg::OnInitDialog() {
    SetText(*this, kFileName, platform::ui::ReadableText(FileNameOf(m_demoPath, true)), 0);
    // A demo that cannot be read (the user is told) shows empty fields.
    platform::Messages messages;
    read_ = LMP_ReadExtraInfo(m_demoPath, messages).value_or(LmpInfo{});
    platform::ShowMessages(messages);
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const Field& field = kFields[i];
        platform::ui::Control control = Item(field.id);
        control.LimitText(field.limit);
        if (const std::optional<std::string>& text = read_.*field.text) {
            control.SetText(platform::ui::ReadableText(*text)); // a longer text is shown whole
            control.SetModified(false);
        }
        shown_[i] = control.Text();
    }
}

void CDemoInfoDlg::OnOK() {
    LmpInfo info;
    bool changed = false;
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const Field& field = kFields[i];
        const platform::ui::Control control = Item(field.id);
        const std::string text = control.Text();
        if (control.IsModified())
            changed = true;
        // A field the user left as it was shown goes back as the file had it, byte for byte and
        // whatever its length. An edited one is what the user typed, within the typing limit.
        if (!control.IsModified() || text == shown_[i])
            info.*field.text = read_.*field.text;
        else if (!text.empty())
            info.*field.text = text;
    }
    // The dialog closes either way, failed writes told.
    if (changed) {
        platform::Messages messages;
        LMP_WriteExtraInfo(info, m_demoPath, messages);
        platform::ShowMessages(messages);
    }
    EndDialog(platform::ui::kIdOk);
}
