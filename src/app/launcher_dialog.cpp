#include "app/launcher_dialog.h"

#include "app/launcher_app.h"
#include "app/main_dialog_controls.h"
#include "app/recording_offer.h"
#include "app/welcome_controls.h"
#include "demos/demos_dialog.h"
#include "dialogs/advanced_setup_dialog.h"
#include "dialogs/game_setup_dialog.h"
#include "dialogs/single_map_dialog.h"
#include "launch/game_slots.h"
#include "launch/joystick_service.h"
#include "launch/launch.h"
#include "settings/control_helpers.h"
#include "settings/render_modes.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "util/messages.h"
#include "util/paths.h"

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

int TitlePicture(int counter) {
    const int index = ((counter % 3) + 3) % 3; // a hand-edited negative counter stays in range
    return kTitlePictures[index];
}

int NextTitleCounter(int counter) {
    return ((counter & 15) + 1) & 15; // the same for any counter, INT_MAX too
}

std::string StatusText() {
    std::string text = Format("IWAD: %s\r\n", FileNameOf(CurrentIwadPath(), false).c_str());
    if (!TheSettings().configfile.empty())
        text += Format("Config: %s\r\n", TheSettings().configfile.c_str());
    text += Format("Renderer: %s",
                   IsRenderMode(TheSettings().displaymode)
                       ? kRenderModes[static_cast<size_t>(TheSettings().displaymode)].name
                       : "Unknown");
    return text.substr(0, 1023);
}

CLauncherDlg::CLauncherDlg() : Dialog(kTemplate) {
    SetToolTips({
        {kSingleMap, "Start a Single map game"},
        {kGameMode, "Select Game Mode and Game Options"},
        {kSetup, "Choose Display Mode, Joystick, and Advanced Options"},
        {kDemos, "Playback, Edit and Delete Demos"},
        {kHelp, "Help, and Miscellaneous Options"},
        {kMultiplayer, "Start a Multi Player game"},
        {kLaunch, "Start Zarn Velmire"},
        {kStatus, "Shows some of the Current Settings"},
    });
    OnClicked(kLaunch, [this] { LaunchAndOfferRecording(this, LaunchMode::Plain); });
    OnClicked(kSingleMap, [this] {
        if (CSingleMapDlg(this).DoModal() == platform::ui::kIdOk)
            LaunchAndOfferRecording(this, LaunchMode::SingleMap);
    });
    OnClicked(kMultiplayer, [this] {
        m_multiplayerSheet.SetStartPage(TheSettings().mppage);
        if (m_multiplayerSheet.DoModal(this) == platform::ui::kIdOk)
            LaunchAndOfferRecording(this, LaunchMode::Multiplayer);
    });
    OnClicked(kHelp, [this] { m_helpSheet.DoModal(this); });
    OnClicked(kDemos, [this] { CDemosDlg(this).DoModal(); });
    OnClicked(kGameMode, [this] {
        CGameSetupDlg(this).DoModal();
        UpdateStatusText();
    });
    OnClicked(kSetup, [this] {
        CAdvancedSetupDlg(this).DoModal();
        UpdateStatusText();
    });
}

void CLauncherDlg::OnInitDialog() {
    SetIcon(kLauncherIcon);
    if (!LoadSettings()) {
        WelcomeDialog(this).DoModal();
        CGameSetupDlg setup(this);
        setup.m_findOnOpen = true; // the game data installed here, for the user to confirm
        setup.DoModal();
    }
    Item(kTitlePicture).ShowBitmap(TitlePicture(TheSettings().titlepic));
    TheSettings().titlepic = NextTitleCounter(TheSettings().titlepic);
    UpdateStatusText();
    SetText(*this, kVersion, Format("v%d.%d", kVersionMajor, kVersionMinor), 0);
}

void CLauncherDlg::UpdateStatusText() {
    SetText(*this, kStatus, StatusText(), 0);
}

void CLauncherDlg::OnCancel() {
    ReleaseDirectInput();
    SaveSettings();
    EndDialog(platform::ui::kIdCancel);
}
