#include "dialogs/client_page.h"

#include "dialogs/client_page_controls.h"
#include "dialogs/response_file_box.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

namespace {

using namespace client_page;

} // namespace

CClientPage::CClientPage() : PropertyPage(kTemplate) {
    OnClicked(kConnectLan, [this] { SelectConnection(kConnectLan); });
    OnClicked(kConnectServer, [this] { SelectConnection(kConnectServer); });
    OnClicked(kTcpIp, [this] { SelectProtocol(kTcpIp); });
    OnClicked(kIpx, [this] { SelectProtocol(kIpx); });
    AfterEachEvent([this] { UpdateResponseFile(); });
}

void CClientPage::OnInitDialog() {
    SetCheckedButton(*this, kConnectLan, cfg_clconnect);
    LoadComboBox(*this, kServerAddress, cfg_clcmbipaddress, cfg_cltxtipaddress,
                 TextLimit(cfg_cltxtipaddress));
    LoadComboBox(*this, kAddOptions, cfg_clcmbaddoptions, cfg_claddoptions,
                 TextLimit(cfg_claddoptions));
    Enable(*this, kServerAddress, cfg_clconnect != 0);
}

void CClientPage::OnSetActive() {
    SetCheck(*this, kRecordDemo, cfg_mprecorddemo);
    SetCheck(*this, kSplitScreen, cfg_mpsplitscreen);
    SetCheck(*this, kTcpIp, cfg_mpprotocol == 0);
    SetCheck(*this, kIpx, cfg_mpprotocol == 1);
    SelectProtocol(cfg_mpprotocol == 0 ? kTcpIp : cfg_mpprotocol == 1 ? kIpx : 0);
    cfg_mppage = 0;
    UpdateResponseFile();
}

void CClientPage::SelectProtocol(int id) {
    if (id == kTcpIp) {
        Enable(*this, kConnectServer, true);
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
    cfg_mprecorddemo = GetCheck(*this, kRecordDemo);
    cfg_mpsplitscreen = GetCheck(*this, kSplitScreen);
    cfg_mpprotocol = GetCheck(*this, kTcpIp) ? 0 : 1;
}

void CClientPage::OnApply() {
    cfg_clconnect = GetCheck(*this, kConnectLan) ? 0 : 1;
    SaveComboBox(*this, kServerAddress, cfg_clcmbipaddress, cfg_cltxtipaddress,
                 TextLimit(cfg_cltxtipaddress));
    SaveComboBox(*this, kAddOptions, cfg_clcmbaddoptions, cfg_claddoptions,
                 TextLimit(cfg_claddoptions));
    if (cfg_mppage == 0) {
        cfg_mprecorddemo = GetCheck(*this, kRecordDemo);
        cfg_mpsplitscreen = GetCheck(*this, kSplitScreen);
        cfg_mpprotocol = GetCheck(*this, kTcpIp) ? 0 : 1;
    }
}

void CClientPage::UpdateResponseFile() {
    ShowResponseFile(
        *this, kResponseFile,
        [this] {
            cfg_mppage = 0;
            OnKillActive();
            OnApply();
        },
        true);
}
