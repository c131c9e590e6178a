#include "help/help_sheet.h"

#include "help/help_texts.h"
#include "help/misc_options_controls.h"
#include "help/shortcuts.h"
#include "settings/control_helpers.h"

namespace {

using namespace misc_options;
using namespace readme_page;

} // namespace

void CReadmePage::OnInitDialog() {
    Item(kReadmeText).SetTabStops(16);
    if (const std::optional<std::string> text = LoadHelpText(kReadmeTextResource))
        SetText(*this, kReadmeText, *text, 0);
}

CMiscOptionsPage::CMiscOptionsPage() : PropertyPage(misc_options::kTemplate) {
    OnClicked(kAddDesktopIcon, [] { AddShortcut(ShortcutPlace::Desktop); });
    OnClicked(kAddToStartMenu, [] { AddShortcut(ShortcutPlace::StartMenu); });
}

CHelpSheet::CHelpSheet() : PropertySheet("Zarn Velmire Launcher - Help") {
    AddPage(m_readmePage);
    AddPage(m_miscOptionsPage);
    AddPage(m_consoleCommandsPage);
}
