#include "dialogs/server_page.h"

#include "dialogs/browse_add_files.h"
#include "dialogs/local_address.h"
#include "dialogs/response_file_box.h"
#include "dialogs/server_page_controls.h"
#include "dialogs/start_map_list.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

#include <algorithm>

namespace {

using namespace server_page;

} // namespace

CServerPage::CServerPage() : PropertyPage(kTemplate) {
    SetToolTips({
        {kNoTime, "Do not compare file time between server and client"},
        {kPlayersSpin, "Maximum number of computers who can join in your game."},
        {kAddress, "This is the IP address that other players can use to join your game."},
        {kNoMonsters, "Play without monsters"},
    });
    OnClicked(kUseTimeLimit, [this] { Enable(*this, kTimeLimit, GetCheck(*this, kUseTimeLimit)); });
    OnClicked(kUseFragLimit, [this] { Enable(*this, kFragLimit, GetCheck(*this, kUseFragLimit)); });
    OnClicked(kBrowseAddFiles,
              [this] { BrowseAddFiles(*this, kAddFiles, TextLimit(cfg_svaddfiles)); });
    OnClicked(kTcpIp, [this] { EnableAddress(1); });
    OnClicked(kIpx, [this] { EnableAddress(0); });
    AfterEachEvent([this] { ShowChanges(); });
}

void CServerPage::OnInitDialog() {
    SetUpDown(*this, kTimeLimitSpin, cfg_svtimelimit, 1, 99, kTimeLimit);
    SetUpDown(*this, kFragLimitSpin, cfg_svfraglimit, 1, 666, kFragLimit);
    SetUpDown(*this, kPlayersSpin, cfg_svmaxplayers, 1, 32, kPlayers);
    SetCheck(*this, kUseTimeLimit, cfg_svchktimelimit);
    SetCheck(*this, kUseFragLimit, cfg_svchkfraglimit);
    Enable(*this, kTimeLimit, cfg_svchktimelimit);
    Enable(*this, kFragLimit, cfg_svchkfraglimit);
    SetCheck(*this, kNoMonsters, cfg_svnomonsters);
    SetCheck(*this, kRespawnMonsters, cfg_svrespawnmonsters);
    SetCheck(*this, kTeamDamage, cfg_svteamdamage);
    SetCheck(*this, kNoTime, cfg_svnotime);
    SetComboRow(*this, kGameMode, cfg_svgamemode);
    SetComboRow(*this, kTeamPlay, cfg_svteammode);
    SetComboRow(*this, kSkill, std::max(cfg_svskill, 1) - 1); // skill 1 is row 0
    m_mapAddFiles = cfg_svaddfiles; // the text the add-on box shows
    ShowMapList(*this, kMap, m_mapAddFiles, cfg_svmap);
    LoadComboBox(*this, kAddFiles, cfg_svcmbaddfiles, cfg_svaddfiles, TextLimit(cfg_svaddfiles));
    LoadComboBox(*this, kAddOptions, cfg_svcmbaddoptions, cfg_svaddoptions,
                 TextLimit(cfg_svaddoptions));
    m_addressShown = 0;
}

void CServerPage::OnSetActive() {
    SetCheck(*this, kRecordDemo, cfg_mprecorddemo);
    SetCheck(*this, kSplitScreen, cfg_mpsplitscreen);
    SetCheck(*this, kTcpIp, cfg_mpprotocol == 0);
    SetCheck(*this, kIpx, cfg_mpprotocol == 1);
    if (m_addressShown == 0) {
        SetText(*this, kAddress, GetLocalAddress(), 0);
        m_addressShown = 1;
    }
    EnableAddress(cfg_mpprotocol == 0);
    cfg_mppage = 1;
    UpdateResponseFile();
}

void CServerPage::EnableAddress(int on) {
    Enable(*this, kAddress, on);
    Enable(*this, kAddressLabel, on);
}

void CServerPage::ShowChanges() {
    if (const std::string addFiles = Item(kAddFiles).Text(); addFiles != m_mapAddFiles) {
        m_mapAddFiles = addFiles;
        UpdateMapList(*this, kMap, addFiles);
    }
    UpdateResponseFile();
}

void CServerPage::UpdateResponseFile() {
    ShowResponseFile(
        *this, kResponseFile,
        [this] {
            cfg_mppage = 1;
            OnKillActive();
            OnApply();
        },
        true);
}

void CServerPage::OnKillActive() {
    cfg_mprecorddemo = GetCheck(*this, kRecordDemo);
    cfg_mpsplitscreen = GetCheck(*this, kSplitScreen);
    cfg_mpprotocol = GetCheck(*this, kTcpIp) ? 0 : 1;
}

void CServerPage::OnApply() {
    cfg_svchktimelimit = GetCheck(*this, kUseTimeLimit);
    cfg_svchkfraglimit = GetCheck(*this, kUseFragLimit);
    cfg_svtimelimit = GetUpDown(*this, kTimeLimitSpin);
    cfg_svfraglimit = GetUpDown(*this, kFragLimitSpin);
    cfg_svgamemode = GetComboRow(*this, kGameMode);
    cfg_svteammode = GetComboRow(*this, kTeamPlay);
    cfg_svskill = GetComboRow(*this, kSkill) + 1;
    cfg_svnomonsters = GetCheck(*this, kNoMonsters);
    cfg_svrespawnmonsters = GetCheck(*this, kRespawnMonsters);
    cfg_svteamdamage = GetCheck(*this, kTeamDamage);
    cfg_svmaxplayers = GetUpDown(*this, kPlayersSpin);
    SaveComboBox(*this, kAddFiles, cfg_svcmbaddfiles, cfg_svaddfiles, TextLimit(cfg_svaddfiles));
    SaveComboBox(*this, kAddOptions, cfg_svcmbaddoptions, cfg_svaddoptions,
                 TextLimit(cfg_svaddoptions));
    GetComboItem(*this, kMap, cfg_svmap);
    cfg_svnotime = GetCheck(*this, kNoTime);
    if (cfg_mppage == 1) {
        cfg_mprecorddemo = GetCheck(*this, kRecordDemo);
        cfg_mpsplitscreen = GetCheck(*this, kSplitScreen);
        cfg_mpprotocol = GetCheck(*this, kTcpIp) ? 0 : 1;
    }
}
