#include "app/launcher_app.h"

#include "platform/message_box.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "util/messages.h"
#include "util/paths.h"

namespace {

bool InitStartupDir() {
    const std::optional<std::string> cwd = platform::CurrentDirectory();
    if (!cwd) {
        ReportLastError("Error retrieving current working directory");
        return false;
    }
    g_startupDir = *cwd;
    AddTrailingSeparator(g_startupDir);
    return true;
}

} // namespace

int RunLauncher() {
    InitStartupDir();
    // Until the main window exists, say what was loaded and keep it.
    const bool loaded = LoadSettings() != 0;
    platform::ShowMessageBox(loaded ? "Settings loaded from " + g_startupDir + "launcher.cfg"
                                    : "No launcher.cfg in " + g_startupDir + ": defaults in use",
                             platform::MessageIcon::Information);
    SaveSettings();
    return 0;
}
