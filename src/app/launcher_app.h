// The application object: start-up, the main dialog's run, shut-down.
#pragma once

#include "platform/app_identity.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"

// Who the launcher is to the platform layer, from its start.
inline constexpr const char* kLauncherName = "Zarn Velmire Launcher";
inline constexpr int kLauncherIcon = 108; // the icon group of its windows and shortcuts
// The above with the names its installed files have (set in the build).
platform::AppIdentity LauncherIdentity();

class CLauncherApp {
  public:
    // Runs the whole launcher; false once the main dialog has closed.
    bool InitInstance();
    // The process exit code: 1 when another launcher already ran with the same settings and
    // could not be brought to the front.
    int ExitInstance();

  private:
    int m_exitCode = 0;
    SettingsFolder m_settingsFolder; // where the settings live, chosen at start-up
    bool m_shellService = false;     // the user's desktop and menu folders can be used
    Settings m_settings;             // the launcher's settings, loaded by the main dialog
};
