/*
 * Finds the user's folders through Qt and writes shortcuts and their icons. Both writing functions
 * create the parent folder first and then let ReplaceFile decide success. A location Qt cannot
 * name becomes an empty optional with errno set, which callers pass on unchanged.
 */
#include "platform/desktop.h"

#include "platform/app_identity.h"
#include "platform/resources.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

std::optional<std::string> WritableFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty()) {
        // Qt reports a missing location only by an empty string, so errno is set here for the
        // caller's error message.
        errno = ENOENT;
        return std::nullopt;
    }
    return QFile::encodeName(folder).toStdString();
}

void CreateFolderOf(const std::string& path) {
    // A folder that cannot be made shows up as the write's own failure.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

} // namespace

std::optional<std::string> DesktopFolder() {
    return WritableFolder(QStandardPaths::DesktopLocation);
}

std::optional<std::string> ApplicationsFolder() {
    return WritableFolder(QStandardPaths::ApplicationsLocation);
}

bool ShellServiceAvailable() {
    return DesktopFolder() && ApplicationsFolder();
}

std::optional<std::string> ExecutablePath() {
    std::string path;
    // Qt's applicationFilePath needs the application object; before that exists, the kernel's link
    // to the running executable is read instead.
    if (QCoreApplication::instance() != nullptr) {
        path = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    } else {
        std::error_code error;
        path = std::filesystem::read_symlink("/proc/self/exe", error).string();
        // The error_code overload reports through `error`, so its value is copied to errno; the
        // path is then empty and the test below returns none.
        if (error)
            errno = error.value();
    }
    if (path.empty())
        return std::nullopt;
    return path;
}

bool WriteDesktopEntry(const std::string& path, const std::string& text) {
    CreateFolderOf(path);
    return ReplaceFile(path, text, 0777);
}

std::optional<std::string> InstallShortcutIcon(int number) {
    // The 256 asked for here matches the 256x256 folder in the path below, where icon themes
    // expect that size.
    const std::optional<std::string> icon = LoadIconFile(number, 256);
    if (!icon) {
        errno = ENOENT;
        return std::nullopt;
    }
    // The generic location is the data folder shared by all applications, not the launcher's own,
    // so the desktop finds the icon there by name.
    const std::optional<std::string> data = WritableFolder(QStandardPaths::GenericDataLocation);
    if (!data)
        return std::nullopt;
    const std::string path = *data + "/icons/hicolor/256x256/apps/" + App().iconName + ".png";
    CreateFolderOf(path);
    if (!ReplaceFile(path, *icon))
        return std::nullopt;
    return path;
}

} // namespace platform
