/*
 * Connects the server page's controls to the multiplayer sheet's settings and keeps a live preview
 * of the response file. Opening gathers the launch facts and loads the page's own options; each
 * activation loads the options shared with the sheet's other pages, and leaving saves them again.
 * After each event the map list and the preview are brought up to date. The preview works on a
 * copy, so the page's own options reach the sheet's settings only through OnApply.
 */
#include "dialogs/server_page.h"

#include "controls/control_bindings.h"
#include "controls/control_helpers.h"
#include "dialogs/browse_add_files.h"
#include "dialogs/engine_options.h"
#include "dialogs/local_address.h"
#include "dialogs/multiplayer_options.h"
#include "dialogs/response_file_box.h"
#include "dialogs/server_page_controls.h"
#include "dialogs/start_map_list.h"
#include "platform/translations.h"
#include "settings/settings.h"
#include "util/translatable.h"

#include <algorithm>

namespace {

using namespace server_page;

// Loading and saving both use this table, so one row covers both directions. Skill and start map
// are not in it because Load and Store handle them by hand.
constexpr ControlBinding kBindings[] = {
    BindUpDown(kTimeLimitSpin, &Settings::svtimelimit, 1, 99, kTimeLimit),
    BindUpDown(kFragLimitSpin, &Settings::svfraglimit, 1, 666, kFragLimit),
    BindUpDown(
        kPlayersSpin, &Settings::svmaxplayers, 1, 32, kPlayers,
        ZVL_TRANSLATABLE("ToolTips", "Maximum number of computers who can join in your game.")),
    BindCheck(kUseTimeLimit, &Settings::svchktimelimit),
    BindCheck(kUseFragLimit, &Settings::svchkfraglimit),
    BindCheck(kNoMonsters, &Settings::svnomonsters,
              ZVL_TRANSLATABLE("ToolTips", "Play without monsters")),
    BindCheck(kRespawnMonsters, &Settings::svrespawnmonsters),
    BindCheck(kTeamDamage, &Settings::svteamdamage),
    BindCheck(kNoTime, &Settings::svnotime,
              ZVL_TRANSLATABLE("ToolTips", "Do not compare file time between server and client")),
    BindComboRow(kGameMode, &Settings::svgamemode),
    BindComboRow(kTeamPlay, &Settings::svteammode),
    BindHistory(kAddFiles, &Settings::svcmbaddfiles, &Settings::svaddfiles),
    BindHistory(kAddOptions, &Settings::svcmbaddoptions, &Settings::svaddoptions),
};
// Kept apart from kBindings because these follow page activation: loaded in OnSetActive, saved in
// OnKillActive.
constexpr auto kShared = MultiplayerOptions({kRecordDemo, kSplitScreen, kTcpIp, kIpx});

} // namespace

CServerPage::CServerPage(Settings& settings) : PropertyPage(kTemplate), m_settings(settings) {
    SetToolTips(
        {{kAddress, platform::Translate(
                        "ServerPage",
                        "This is the IP address that other players can use to join your game.")}});
    OnClicked(kUseTimeLimit, [this] { Enable(*this, kTimeLimit, GetCheck(*this, kUseTimeLimit)); });
    OnClicked(kUseFragLimit, [this] { Enable(*this, kFragLimit, GetCheck(*this, kUseFragLimit)); });
    OnClicked(kBrowseAddFiles, [this] {
        BrowseAddFiles(*this, kAddFiles, TextLimit(&Settings::svaddfiles), m_settings);
    });
    OnClicked(kTcpIp, [this] { EnableAddress(1); });
    OnClicked(kIpx, [this] { EnableAddress(0); });
    AfterEachEvent([this] { ShowChanges(); });
}

void CServerPage::OnInitDialog() {
    m_launchFacts = PreviewFacts(m_settings, true);
    Load(m_settings);
    m_addressShown = 0;
    // This has to follow Load, which enables the frag limit box from its own setting and would
    // undo the disabling.
    DisableMissingOptions(*this, m_settings,
                          {{kSplitScreen, Option::SplitScreen},
                           {kIpx, Option::Ipx},
                           {kTeamPlay, Option::TeamPlay},
                           {kTeamDamage, Option::TeamDamage},
                           {kNoTime, Option::NoTime},
                           {kUseFragLimit, Option::FragLimit},
                           {kFragLimit, Option::FragLimit},
                           {kFragLimitSpin, Option::FragLimit}});
}

void CServerPage::Load(const Settings& settings) {
    LoadControls(*this, kBindings, settings);
    Enable(*this, kTimeLimit, settings.svchktimelimit);
    Enable(*this, kFragLimit, settings.svchkfraglimit);
    // A stored 0 or less counts as 1, so 0 and 1 both give row 0 and 4 gives row 3; Store adds the
    // 1 back.
    SetComboRow(*this, kSkill, std::max(settings.svskill, 1) - 1); // skill 1 is row 0
    // The list is made for the text the add-on box shows.
    m_mapAddFiles = settings.svaddfiles;
    ShowMapList(settings, *this, kMap, m_mapAddFiles, settings.svmap);
}

void CServerPage::OnSetActive() {
    LoadControls(*this, kShared, m_settings);
    // The lookup is done once per opening; OnInitDialog clears the flag.
    if (m_addressShown == 0) {
        SetText(*this, kAddress, GetLocalAddress(), 0);
        m_addressShown = 1;
    }
    EnableAddress(m_settings.mpprotocol == 0);
    // Marks this page as the one whose shared controls count when Store runs.
    m_settings.mppage = 1;
    UpdateResponseFile();
}

void CServerPage::EnableAddress(int on) {
    Enable(*this, kAddress, on);
    Enable(*this, kAddressLabel, on);
}

void CServerPage::ShowChanges() {
    // This runs after each event, so the list is rebuilt only when the add-on text differs from
    // the one it was made for.
    if (const std::string addFiles = Item(kAddFiles).Text(); addFiles != m_mapAddFiles) {
        m_mapAddFiles = addFiles;
        UpdateMapList(m_settings, *this, kMap, addFiles);
    }
    UpdateResponseFile();
}

void CServerPage::UpdateResponseFile() {
    // Storing into a copy lets the preview use unsaved input without touching the sheet's
    // settings.
    Settings shown = m_settings;
    shown.mppage = 1;
    SaveControls(*this, kShared, shown);
    Store(shown);
    ShowResponseFile(*this, kResponseFile, shown, true, m_launchFacts);
}

void CServerPage::OnKillActive() {
    SaveControls(*this, kShared, m_settings);
}

void CServerPage::OnApply() {
    Store(m_settings);
}

void CServerPage::Store(Settings& settings) {
    SaveControls(*this, kBindings, settings);
    settings.svskill = GetComboRow(*this, kSkill) + 1;
    GetComboItem(*this, kMap, settings.svmap);
    // When another page was active last, the shared controls here may hold old values and would
    // overwrite what that page saved.
    if (settings.mppage == 1)
        SaveControls(*this, kShared, settings);
}
