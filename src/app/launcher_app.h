// The application object: start-up, the main dialog's run, shut-down.
#pragma once

#include "app/command_line.h"
#include "platform/app_identity.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"

#include <optional>
#include <span>
#include <string>

// Who the launcher is to the platform layer, from its start.
inline constexpr const char* kLauncherName = "Zarn Velmire Launcher";
inline constexpr int kLauncherIcon = 108; // the icon group of its windows and shortcuts
// The above with the names its installed files have (set in the build).
platform::AppIdentity LauncherIdentity();

class CLauncherApp {
  public:
    // Before any window: reads the command line (the arguments after the program's name) and
    // chooses the settings folder and the set-up. What to print and the exit code when the
    // launcher is not to start: --help, --version, a bad option, a set-up that is not there.
    std::optional<CommandLineExit> Prepare(std::span<const std::string> args);
    // Runs the whole launcher, after Prepare; false once the main dialog has closed.
    bool InitInstance();
    // The process exit code: 1 when another launcher already ran with the same settings and
    // could not be brought to the front.
    int ExitInstance();

  private:
    int m_exitCode = 0;
    CommandLine m_commandLine;
    std::optional<std::string> m_startDir; // none when it could not be read
    int m_startDirError = 0;
    SettingsFolder m_settingsFolder; // where the settings live, chosen at start-up
    std::string m_setup;             // the set-up the launcher starts with
    bool m_shellService = false;     // the user's desktop and menu folders can be used
    Settings m_settings;             // the launcher's settings, loaded by the main dialog
};
