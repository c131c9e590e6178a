// The multiplayer sheet: join a game (client page) or host one (server page). The page active
// at OK decides which; the protocol, record-demo and split-screen options are shared by both.
#pragma once

#include "dialogs/client_page.h"
#include "dialogs/server_page.h"
#include "platform/ui/property_sheet.h"

class CMultiplayerSheet : public platform::ui::PropertySheet {
  public:
    CMultiplayerSheet();

  private:
    CClientPage m_clientPage;
    CServerPage m_serverPage;
};
