#include "app/launcher_app.h"

#include "app/launcher_dialog.h"
#include "controls/error_boxes.h"
#include "platform/config_folder.h"
#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/show_requests.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "settings/settings_folder.h"
#include "settings/setups.h"
#include "util/messages.h"
#include "util/text.h"

#include <cerrno>
#include <cstdio>

platform::AppIdentity LauncherIdentity() {
    return {kLauncherName, kLauncherIcon, ZVL_APP_ID, ZVL_ICON_NAME};
}

std::optional<CommandLineExit> CLauncherApp::Prepare(std::span<const std::string> args) {
    std::variant<CommandLine, CommandLineExit> parsed = ParseCommandLine(args);
    if (CommandLineExit* exit = std::get_if<CommandLineExit>(&parsed))
        return *exit;
    m_commandLine = std::get<CommandLine>(parsed);
    m_startDir = platform::CurrentDirectory();
    m_startDirError = errno;
    m_settingsFolder = ChooseSettingsFolder(m_startDir, platform::ConfigHome());
    if (m_commandLine.setup && !SetupExists(m_settingsFolder, *m_commandLine.setup))
        return CommandLineExit{"",
                               std::string(ZVL_PROGRAM) + ": there is no set-up named \"" +
                                   OnOneLine(*m_commandLine.setup) + "\" in " +
                                   OnOneLine(m_settingsFolder.path) + "\n",
                               2};
    m_setup = m_commandLine.setup.value_or(StartingSetup(m_settingsFolder));
    return std::nullopt;
}

bool CLauncherApp::InitInstance() {
    if (!m_startDir) {
        errno = m_startDirError;
        ReportLastError(
            platform::Translate("Messages", "Error retrieving current working directory"));
    }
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
        if (platform::AskToShowWindows(folder)) {
            // Switching the running one's set-up, or starting its game, under its user's hands
            // would surprise them: it is only shown, and the caller is told.
            if (m_commandLine.setup || m_commandLine.play) {
                const std::string reason =
                    std::string(ZVL_PROGRAM) + ": a launcher already runs with the settings in " +
                    OnOneLine(folder) + "; it was brought to the front instead\n";
                std::fputs(reason.c_str(), stderr);
                m_exitCode = 1;
            }
            return false;
        }
        platform::ShowMessageBox(
            platform::Translate(
                "Messages", "Zarn Velmire Launcher is already running with the settings in\r\n") +
                folder,
            platform::MessageIcon::Information);
        m_exitCode = 1;
        return false;
    }
    // Only now is no other launcher saving here: what a killed save left behind can go.
    platform::RemoveStaleTemporaries(folder + kSettingsFileName);
    platform::RemoveStaleTemporaries(folder + kStateFileName);
    for (const std::string& setup : ListSetups(m_settingsFolder))
        platform::RemoveStaleTemporaries(SetupFolder(m_settingsFolder, setup) + kSettingsFileName);
    if (m_commandLine.setup) // the set-up used last, as for a choice in the window
        RememberSetup(m_settingsFolder, m_setup);
    // A later start with these settings asks this one to show itself.
    std::optional<platform::ShowRequestListener> showRequests;
    if (locked == platform::FolderLock::Result::Locked)
        showRequests.emplace(folder);

    m_shellService = platform::ShellServiceAvailable();
    if (!m_shellService)
        platform::ShowMessageBox(platform::Translate("Messages", "Error initializing COM"),
                                 platform::MessageIcon::Warning);

    CLauncherDlg dialog(m_settingsFolder, m_settings, m_shellService);
    dialog.m_setup = m_setup;
    dialog.m_playAtOnce = m_commandLine.play;
    dialog.DoModal();
    return false;
}

int CLauncherApp::ExitInstance() {
    return m_exitCode;
}
