/*
 * Shows the caption, prompt and proposed name that the caller puts in the members before DoModal,
 * and hands the answer back in m_name after SetupNameProblem has found nothing against it.
 */
#include "app/setup_name_dialog.h"

#include "app/setup_name_controls.h"
#include "platform/message_box.h"
#include "settings/setups.h"

#include <optional>

using namespace setup_name;

CSetupNameDlg::CSetupNameDlg(platform::ui::Form* owner) : Dialog(kTemplate, owner) {}

void CSetupNameDlg::OnInitDialog() {
    SetCaption(m_caption);
    Item(kPrompt).SetText(m_prompt);
    Item(kName).SetText(m_name);
    Item(kName).SetFocus();
    Item(kName).SelectAllText();
}

void CSetupNameDlg::OnOK() {
    const std::string name = Item(kName).Text();
    if (const std::optional<std::string> problem = SetupNameProblem(name)) {
        platform::ShowMessageBox(*problem, platform::MessageIcon::Error);
        Item(kName).SetFocus();
        return;
    }
    // Written only on acceptance: after a cancel m_name still holds the proposal, so callers must
    // look at DoModal's result.
    m_name = name;
    EndDialog(platform::ui::kIdOk);
}
