/*
 * Puts the help sheet together from three pages it holds as members. The sheet hands its launcher
 * context to the options page, which keeps its own copy and uses it when a shortcut button is
 * clicked. The readme page loads its text when its dialog is initialised.
 */
#include "help/help_sheet.h"

#include "controls/control_helpers.h"
#include "help/help_texts.h"
#include "help/misc_options_controls.h"
#include "help/shortcuts.h"
#include "platform/message_box.h"
#include "platform/translations.h"

#include <utility>

namespace {

using namespace misc_options;
using namespace readme_page;

} // namespace

void AskToAddShortcut(ShortcutPlace place, const ShortcutContext& context) {
    // Any answer but Yes writes nothing and shows nothing more.
    if (platform::ShowMessageBox(ShortcutQuestion(place, context), platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes)
        platform::ShowMessages(AddShortcut(place, context));
}

void CReadmePage::OnInitDialog() {
    Item(kReadmeText).SetTabStops(16);
    platform::Messages messages;
    const std::optional<std::string> text = LoadHelpText(kReadmeTextResource, messages);
    // Load failures are shown first; without a text the control is left as it was.
    platform::ShowMessages(messages);
    if (text)
        SetText(*this, kReadmeText, *text, 0);
}

CMiscOptionsPage::CMiscOptionsPage(ShortcutContext context)
    : PropertyPage(misc_options::kTemplate), m_context(std::move(context)) {
    // The lambda reads m_context at the click, so a set-up given later through SetSetup is used.
    OnClicked(kAddDesktopIcon, [this] { AskToAddShortcut(ShortcutPlace::Desktop, m_context); });
    OnClicked(kAddToStartMenu, [this] { AskToAddShortcut(ShortcutPlace::StartMenu, m_context); });
}

CHelpSheet::CHelpSheet(const ShortcutContext& context)
    : PropertySheet(platform::Translate("HelpSheet", "Zarn Velmire Launcher - Help")),
      m_miscOptionsPage(context) {
    AddPage(m_readmePage);
    AddPage(m_miscOptionsPage);
    AddPage(m_consoleCommandsPage);
}
