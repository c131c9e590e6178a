#include "app/launcher_app.h"

#include "app/launcher_dialog.h"
#include "platform/desktop.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/paths.h"

bool CLauncherApp::InitInstance() {
    if (const std::optional<std::string> cwd = platform::CurrentDirectory())
        g_startupDir = *cwd;
    else
        ReportLastError("Error retrieving current working directory");
    AddTrailingSeparator(g_startupDir);

    g_comInitialized = platform::ShellServiceAvailable() ? 1 : 0;
    if (!g_comInitialized)
        platform::ShowMessageBox("Error initializing COM", platform::MessageIcon::Warning);

    CLauncherDlg dialog;
    dialog.DoModal();
    return false;
}

int CLauncherApp::ExitInstance() {
    g_comInitialized = 0;
    return 0;
}
