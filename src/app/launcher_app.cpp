#include "app/launcher_app.h"

#include "app/launcher_dialog.h"
#include "platform/config_folder.h"
#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/show_requests.h"
#include "platform/system.h"
#include "settings/settings_folder.h"
#include "util/messages.h"

platform::AppIdentity LauncherIdentity() {
    return {kLauncherName, kLauncherIcon, ZVL_APP_ID, ZVL_ICON_NAME};
}

bool CLauncherApp::InitInstance() {
    const std::optional<std::string> cwd = platform::CurrentDirectory();
    if (!cwd)
        ReportLastError("Error retrieving current working directory");
    m_settingsFolder = ChooseSettingsFolder(cwd, platform::ConfigHome());
    const std::string& folder = m_settingsFolder.path;

    // One launcher per settings folder, or the one that quits last drops the other's changes.
    // The lock lives in the settings folder, so a new user's folder is made here already; when
    // it cannot be, the save at quit says why.
    platform::MakeFolders(folder);
    platform::FolderLock lock(folder + "launcher.lock");
    const platform::FolderLock::Result locked = lock.Lock();
    if (locked == platform::FolderLock::Result::HeldElsewhere) {
        // The user wants the launcher: the one that runs comes to the front. Only one that
        // cannot be asked (or does not answer) leaves it to the user.
        if (platform::AskToShowWindows(folder))
            return false;
        platform::ShowMessageBox(
            "Zarn Velmire Launcher is already running with the settings in\r\n" + folder,
            platform::MessageIcon::Information);
        m_exitCode = 1;
        return false;
    }
    // Only now is no other launcher saving here: what a killed save left behind can go.
    platform::RemoveStaleTemporaries(folder + kSettingsFileName);
    // A later start with these settings asks this one to show itself.
    std::optional<platform::ShowRequestListener> showRequests;
    if (locked == platform::FolderLock::Result::Locked)
        showRequests.emplace(folder);

    m_shellService = platform::ShellServiceAvailable();
    if (!m_shellService)
        platform::ShowMessageBox("Error initializing COM", platform::MessageIcon::Warning);

    CLauncherDlg dialog(m_settingsFolder, m_settings, m_shellService);
    dialog.DoModal();
    return false;
}

int CLauncherApp::ExitInstance() {
    return m_exitCode;
}
