/*
 * Runs the launcher's main window: it loads a set-up's settings when it opens, lets each button
 * open a dialog or start a game on them, and saves them when it closes. The constructor only wires
 * the buttons; OnInitDialog does the loading, since the set-up's name is assigned between
 * construction and DoModal. All dialogs work on the one Settings object held by reference, so the
 * status text is rebuilt after those that change what it shows. OnCancel is where the settings are
 * saved and the window ends.
 */
#include "app/launcher_dialog.h"

#include "app/launcher_app.h"
#include "app/main_dialog_controls.h"
#include "app/recording_offer.h"
#include "app/welcome_controls.h"
#include "controls/control_helpers.h"
#include "demos/demos_dialog.h"
#include "dialogs/advanced_setup_dialog.h"
#include "dialogs/game_setup_dialog.h"
#include "dialogs/single_map_dialog.h"
#include "launch/game_slots.h"
#include "launch/joystick_service.h"
#include "launch/launch.h"
#include "platform/translations.h"
#include "settings/render_modes.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "util/messages.h"
#include "util/paths.h"

#include <utility>

namespace {

using namespace main_dialog;

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 2;

constexpr int kTitlePictures[] = {122, 121, 120};

// The welcome dialog has no behaviour of its own: OK, Escape and the close box close it.
class WelcomeDialog : public platform::ui::Dialog {
  public:
    explicit WelcomeDialog(Form* owner) : Dialog(welcome::kTemplate, owner) {}
};

} // namespace

// The inner remainder can be -2 to 2; adding 3 and taking it again gives 0 to 2. For -1 that is
// -1, then 2, so picture 120; for 4 it is 1, so picture 121.
int TitlePicture(int counter) {
    const int index = ((counter % 3) + 3) % 3; // a hand-edited negative counter stays in range
    return kTitlePictures[index];
}

// Stays within 0 to 15: 15 becomes 16 and wraps to 0, and -1 masks to 15 and so gives 0 too.
// Masking before the addition keeps it from overflowing.
int NextTitleCounter(int counter) {
    return ((counter & 15) + 1) & 15; // the same for any counter, INT_MAX too
}

std::string StatusText(const Settings& settings) {
    std::string text = Format(platform::Translate("MainDialog", "IWAD: %s\r\n"),
                              FileNameOf(CurrentIwadPath(settings), false).c_str());
    if (!settings.configfile.empty())
        text += Format(platform::Translate("MainDialog", "Config: %s\r\n"),
                       settings.configfile.c_str());
    // The mode is an index into kRenderModes, so IsRenderMode has to pass before the table is
    // read; a loaded value outside it shows as Unknown.
    text += Format(
        platform::Translate("MainDialog", "Renderer: %s"),
        IsRenderMode(settings.displaymode)
            ? platform::Translate("AdvancedSetupDialog",
                                  kRenderModes[static_cast<size_t>(settings.displaymode)].name)
            : platform::Translate("MainDialog", "Unknown"));
    return text.substr(0, 1023);
}

// The folder parameter is moved from, so the later initialisers use m_folder, which must stay
// declared before the members built from it.
CLauncherDlg::CLauncherDlg(SettingsFolder folder, Settings& settings, bool shellService)
    : Dialog(kTemplate), m_folder(std::move(folder)), m_settings(settings),
      m_helpSheet({m_folder, shellService}),
      m_setups(*this, m_folder, m_setup, m_settings, [this] { UpdateStatusText(); }) {
    SetToolTips({
        {kSingleMap, platform::Translate("MainDialog", "Start a Single map game")},
        {kGameMode, platform::Translate("MainDialog", "Select Game Mode and Game Options")},
        {kSetup,
         platform::Translate("MainDialog", "Choose Display Mode, Joystick, and Advanced Options")},
        {kDemos, platform::Translate("MainDialog", "Playback, Edit and Delete Demos")},
        {kHelp, platform::Translate("MainDialog", "Help, and Miscellaneous Options")},
        {kMultiplayer, platform::Translate("MainDialog", "Start a Multi Player game")},
        {kLaunch, platform::Translate("MainDialog", "Start Zarn Velmire")},
        {kStatus, platform::Translate("MainDialog", "Shows some of the Current Settings")},
    });
    OnClicked(kLaunch, [this] { LaunchAndOfferRecording(this, m_settings, LaunchMode::Plain); });
    OnClicked(kSingleMap, [this] {
        if (CSingleMapDlg(m_settings, this).DoModal() == platform::ui::kIdOk)
            LaunchAndOfferRecording(this, m_settings, LaunchMode::SingleMap);
    });
    OnClicked(kMultiplayer, [this] {
        m_multiplayerSheet.SetStartPage(m_settings.mppage);
        if (m_multiplayerSheet.DoModal(m_settings, this) == platform::ui::kIdOk)
            LaunchAndOfferRecording(this, m_settings, LaunchMode::Multiplayer);
    });
    // The set-up's name can differ from the one at construction, so the sheet is given it at each
    // opening.
    OnClicked(kHelp, [this] {
        m_helpSheet.SetSetup(m_setup);
        m_helpSheet.DoModal(this);
    });
    OnClicked(kDemos, [this] { CDemosDlg(m_settings, this).DoModal(); });
    OnClicked(kGameMode, [this] {
        CGameSetupDlg(m_settings, this).DoModal();
        UpdateStatusText();
    });
    OnClicked(kSetup, [this] {
        CAdvancedSetupDlg(m_settings, this).DoModal();
        UpdateStatusText();
    });
}

void CLauncherDlg::OnInitDialog() {
    m_quitting = false;
    SetIcon(kLauncherIcon);
    // When loading reports false, the user is welcomed and taken to the game set-up before the
    // status text is built, so that it shows what was chosen there.
    if (!LoadSettings(SetupFolder(m_folder, m_setup), m_settings, m_folder.path)) {
        WelcomeDialog(this).DoModal();
        CGameSetupDlg setup(m_settings, this);
        setup.m_findOnOpen = true; // the game data installed here, for the user to confirm
        setup.DoModal();
    }
    // The picture is taken from the counter before it advances; the new value reaches the file
    // with the save in OnCancel.
    Item(kTitlePicture).ShowBitmap(TitlePicture(m_settings.titlepic));
    m_settings.titlepic = NextTitleCounter(m_settings.titlepic);
    UpdateStatusText();
    SetText(*this, kVersion, Format("v%d.%d", kVersionMajor, kVersionMinor), 0);
    m_setups.Fill();
    if (m_playAtOnce) {
        RunWhenShown([this] {
            // Goes through the same handler as a user's click on the launch button.
            Item(kLaunch).Click();
            if (!m_quitting) // a signal's quit may have come meanwhile
                OnCancel();
        });
    }
}

void CLauncherDlg::UpdateStatusText() {
    platform::ShowMessages(SlotSelectionMessages(m_settings));
    SetText(*this, kStatus, StatusText(m_settings), 0);
}

// Sets the flag first, so that the play-at-once step does not save and end the dialog a second
// time. The save goes to the set-up in use now, and its messages are shown before the dialog ends.
void CLauncherDlg::OnCancel() {
    m_quitting = true;
    ReleaseDirectInput();
    platform::ShowMessages(SaveSettings(SetupFolder(m_folder, m_setup), m_settings, m_folder.path));
    EndDialog(platform::ui::kIdCancel);
}
