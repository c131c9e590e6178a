// The multiplayer sheet's server page: host a game, and show the address others join at.
#pragma once

#include "launch/launch_plan.h"
#include "platform/ui/property_page.h"
#include "settings/settings.h"

#include <optional>
#include <string>

class CServerPage : public platform::ui::PropertyPage {
  public:
    // The page shows and stores `settings`, the sheet's copy.
    explicit CServerPage(Settings& settings);

  protected:
    void OnInitDialog() override;
    void OnApply() override;
    void OnSetActive() override;
    void OnKillActive() override;

  private:
    // The address and its label only mean something for TCP/IP.
    void EnableAddress(int on);
    // After each change: the map list follows the add-on files, the response file all options.
    void ShowChanges();
    // The response file OK on this page would write, as the options now stand.
    void UpdateResponseFile();

    // Shows the page's own settings of `settings` as it opens (the shared options as it is
    // shown); stores what OK on the sheet stores of this page into `settings`.
    void Load(const Settings& settings);
    void Store(Settings& settings);

    Settings& m_settings;

    LaunchFacts m_launchFacts; // what the preview plans with, found as the dialog opens

    int m_addressShown = 0;    // the address was looked up in this showing of the sheet
    std::string m_mapAddFiles; // the add-on text the map list was made for
};
