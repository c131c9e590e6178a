#include "dialogs/multiplayer_sheet.h"

CMultiplayerSheet::CMultiplayerSheet() : PropertySheet("Start a multiplayer game") {
    AddPage(m_clientPage);
    AddPage(m_serverPage);
}
