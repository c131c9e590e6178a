// The multiplayer sheet's client page: join a game on the LAN or at a given address.
#pragma once

#include "launch/launch_plan.h"
#include "platform/ui/property_page.h"
#include "settings/settings.h"

#include <optional>
#include <string>

class CClientPage : public platform::ui::PropertyPage {
  public:
    // The page shows and stores `settings`, the sheet's copy.
    explicit CClientPage(Settings& settings);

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

    // Shows the page's own settings of `settings` as it opens (the shared options as it is
    // shown); stores what OK on the sheet stores of this page into `settings`.
    void Load(const Settings& settings);
    void Store(Settings& settings);

    Settings& m_settings;

    LaunchFacts m_launchFacts; // what the preview plans with, found as the dialog opens
};
