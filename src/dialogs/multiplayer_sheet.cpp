/*
 * Runs both pages on one private copy of the settings and, when the sheet closes, copies back all
 * of it or just four fields.
 */
#include "dialogs/multiplayer_sheet.h"

#include "platform/translations.h"
#include "platform/ui/dialog.h"

CMultiplayerSheet::CMultiplayerSheet()
    : PropertySheet(platform::Translate("MultiplayerSheet", "Start a multiplayer game")),
      m_clientPage(m_settings), m_serverPage(m_settings) {
    AddPage(m_clientPage);
    AddPage(m_serverPage);
}

int CMultiplayerSheet::DoModal(Settings& settings, platform::ui::Form* owner) {
    // The pages hold references to m_settings, so it is filled in place before they are shown.
    m_settings = settings;
    const int result = PropertySheet::DoModal(owner);
    if (result == platform::ui::kIdOk) {
        settings = m_settings;
    } else {
        settings.mppage = m_settings.mppage;
        settings.mprecorddemo = m_settings.mprecorddemo;
        settings.mpsplitscreen = m_settings.mpsplitscreen;
        settings.mpprotocol = m_settings.mpprotocol;
    }
    return result;
}
