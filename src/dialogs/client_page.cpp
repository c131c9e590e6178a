/*
 * Keeps the client page's controls and the sheet's settings in step. The page's own options are
 * loaded once, as it opens, and stored by OnApply; the options shared with the server page are
 * loaded and saved at each change of page, so the two pages hand them over through m_settings.
 * Click handlers move check marks and enabled states, and the response file preview is then
 * rebuilt from a copy of the settings.
 */
#include "dialogs/client_page.h"

#include "controls/control_bindings.h"
#include "controls/control_helpers.h"
#include "dialogs/client_page_controls.h"
#include "dialogs/engine_options.h"
#include "dialogs/multiplayer_options.h"
#include "dialogs/response_file_box.h"
#include "settings/settings.h"

namespace {

using namespace client_page;

constexpr ControlBinding kBindings[] = {
    BindHistory(kServerAddress, &Settings::clcmbipaddress, &Settings::cltxtipaddress),
    BindHistory(kAddOptions, &Settings::clcmbaddoptions, &Settings::claddoptions),
};
constexpr auto kShared = MultiplayerOptions({kRecordDemo, kSplitScreen, kTcpIp, kIpx});

} // namespace

CClientPage::CClientPage(Settings& settings) : PropertyPage(kTemplate), m_settings(settings) {
    OnClicked(kConnectLan, [this] { SelectConnection(kConnectLan); });
    OnClicked(kConnectServer, [this] { SelectConnection(kConnectServer); });
    OnClicked(kTcpIp, [this] { SelectProtocol(kTcpIp); });
    OnClicked(kIpx, [this] { SelectProtocol(kIpx); });
    AfterEachEvent([this] { UpdateResponseFile(); });
}

void CClientPage::OnInitDialog() {
    m_launchFacts = PreviewFacts(m_settings, true);
    Load(m_settings);
}

void CClientPage::Load(const Settings& settings) {
    SetCheckedButton(*this, kConnectLan, settings.clconnect);
    LoadControls(*this, kBindings, settings);
    Enable(*this, kServerAddress, settings.clconnect != 0);
    DisableMissingOptions(*this, settings,
                          {{kSplitScreen, Option::SplitScreen}, {kIpx, Option::Ipx}});
}

void CClientPage::OnSetActive() {
    LoadControls(*this, kShared, m_settings);
    // A protocol other than 0 or 1 passes 0, which is no button's id: both buttons end up
    // unchecked and the connection controls stay as they were.
    SelectProtocol(m_settings.mpprotocol == 0 ? kTcpIp : m_settings.mpprotocol == 1 ? kIpx : 0);
    m_settings.mppage = 0;
    UpdateResponseFile();
}

void CClientPage::SelectProtocol(int id) {
    if (id == kTcpIp) {
        Enable(*this, kConnectServer, true);
        // After IPX has moved the choice to the LAN, a return to TCP/IP leaves the address
        // disabled until the server is picked again.
        Enable(*this, kServerAddress, GetCheck(*this, kConnectServer));
    } else if (id == kIpx) {
        // Over IPX the client always finds its server on the LAN.
        Enable(*this, kConnectServer, false);
        Enable(*this, kServerAddress, false);
        SetCheck(*this, kConnectServer, 0);
        SetCheck(*this, kConnectLan, 1);
    }
    SetCheck(*this, kTcpIp, id == kTcpIp);
    SetCheck(*this, kIpx, id == kIpx);
}

void CClientPage::SelectConnection(int id) {
    Enable(*this, kServerAddress, id == kConnectServer);
    SetCheck(*this, kConnectLan, id == kConnectLan);
    SetCheck(*this, kConnectServer, id == kConnectServer);
}

void CClientPage::OnKillActive() {
    SaveControls(*this, kShared, m_settings);
}

void CClientPage::OnApply() {
    Store(m_settings);
}

void CClientPage::Store(Settings& settings) {
    settings.clconnect = GetCheck(*this, kConnectLan) ? 0 : 1;
    SaveControls(*this, kBindings, settings);
    // With another page in front, m_settings already has that page's shared options, and this
    // page's older check marks must not overwrite them.
    if (settings.mppage == 0)
        SaveControls(*this, kShared, settings);
}

void CClientPage::UpdateResponseFile() {
    Settings shown = m_settings;
    // The preview supposes OK is pressed here, so Store must take this page's shared options too.
    shown.mppage = 0;
    SaveControls(*this, kShared, shown);
    Store(shown);
    ShowResponseFile(*this, kResponseFile, shown, true, m_launchFacts);
}
