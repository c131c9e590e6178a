// The multiplayer sheet's client page: join a game on the LAN or at a given address.
#pragma once

#include "platform/ui/property_page.h"

#include <optional>
#include <string>

class CClientPage : public platform::ui::PropertyPage {
  public:
    CClientPage();

  protected:
    void OnInitDialog() override;
    void OnApply() override;
    void OnSetActive() override;
    void OnKillActive() override;

  private:
    void SelectProtocol(int id);
    void SelectConnection(int id);
    // The response file OK on this page would write, as the options now stand.
    void UpdateResponseFile();

    // The IWAD's folder when the engine runs elsewhere, found when the dialog opens.
    std::optional<std::string> m_iwadFolder;
};
