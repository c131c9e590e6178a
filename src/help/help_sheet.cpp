#include "help/help_sheet.h"

#include "help/help_texts.h"
#include "help/shortcuts.h"
#include "settings/control_helpers.h"

namespace {

constexpr int kReadmeText = 1076;
constexpr int kAddDesktopIcon = 1067;
constexpr int kAddToStartMenu = 1068;

} // namespace

void CReadmePage::OnInitDialog() {
    Item(kReadmeText).SetTabStops(16);
    if (const std::optional<std::string> text = LoadHelpText(kReadmeTextResource))
        SetText(*this, kReadmeText, *text, 0);
}

CMiscOptionsPage::CMiscOptionsPage() : PropertyPage(126) {
    OnClicked(kAddDesktopIcon, [] { AddShortcut(ShortcutPlace::Desktop); });
    OnClicked(kAddToStartMenu, [] { AddShortcut(ShortcutPlace::StartMenu); });
}

CHelpSheet::CHelpSheet() : PropertySheet("Zarn Velmire Launcher - Help") {
    AddPage(m_readmePage);
    AddPage(m_miscOptionsPage);
    AddPage(m_consoleCommandsPage);
}
