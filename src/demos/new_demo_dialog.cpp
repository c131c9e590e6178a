#include "demos/new_demo_dialog.h"

#include "controls/control_helpers.h"
#include "controls/error_boxes.h"
#include "demos/extra_info.h"
#include "demos/new_demo_controls.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/paths.h"

namespace {

using namespace new_demo;
constexpr int kFileNameLimit = 64;
constexpr int kCommentsLimit = 256;

} // namespace

CNewDemoDlg::CNewDemoDlg(platform::ui::Form* owner) : Dialog(kTemplate, owner) {
    SetToolTips({
        {kFileName, platform::Translate("NewDemoDialog", "Enter a filename for the new demo")},
        {kComments, platform::Translate(
                        "NewDemoDialog",
                        "Enter comments about this demo, for example the name of the winner!")},
    });
}

void CNewDemoDlg::OnInitDialog() {
    SetText(*this, kFileName, FileNameOf(m_demoPath, false), kFileNameLimit);
    Item(kComments).LimitText(kCommentsLimit);
    // The name is what the user came for: typing at once replaces the proposed one.
    Item(kFileName).SetFocus();
    Item(kFileName).SelectAllText();
}

void CNewDemoDlg::OnOK() {
    const std::string name = GetText(*this, kFileName, kFileNameLimit).value_or("");
    const std::string comments = GetText(*this, kComments, kCommentsLimit).value_or("");

    // All four texts are present, so the recording always gets all four chunks.
    LmpInfo info;
    info.exe = m_exe;
    info.iwad = m_iwad;
    info.pwads = m_pwads;
    info.comments = comments;
    platform::Messages messages;
    if (!LMP_WriteExtraInfo(info, m_demoPath, messages)) {
        platform::ShowMessages(messages);
        EndDialog(platform::ui::kIdOk);
        return;
    }

    // A whole string however deep the game directory is: the system refuses what it cannot use.
    const std::string destination = JoinPath(DirectoryOf(m_demoPath), name, ".lmp");

    // Keeping the proposed name means the recording is already where it should be: asking to
    // overwrite it would delete the recording itself.
    if (platform::SameFile(destination, m_demoPath)) {
        EndDialog(platform::ui::kIdOk);
        return;
    }

    if (platform::FileExists(destination)) {
        const std::string question =
            Format(platform::Translate("Messages", "The file '%s' already exists, overwrite ?"),
                   destination.c_str());
        if (platform::ShowMessageBox(question, platform::MessageIcon::None,
                                     platform::MessageButtons::YesNo) !=
            platform::MessageAnswer::Yes)
            return; // stays open for another name
        if (!platform::DeleteFile(destination))
            ReportLastError(Format(platform::Translate("Messages", "Could not delete file '%s'"),
                                   destination.c_str())
                                .c_str());
    }
    if (!platform::RenameFileNoReplace(m_demoPath, destination))
        ReportLastError(Format(platform::Translate("Messages", "Could not rename the demo to '%s'"),
                               destination.c_str())
                            .c_str());
    EndDialog(platform::ui::kIdOk);
}
