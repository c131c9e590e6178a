// The desktop's side of shortcuts: the user's folders, the running program's path, writing a
// desktop entry and installing its icon. Failures leave errno set, for ReportLastError.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The user's desktop folder; none when it cannot be named.
std::optional<std::string> DesktopFolder();

// The folder of the user's own menu entries.
std::optional<std::string> ApplicationsFolder();

// True when the user's desktop and applications folders are known, so that shortcuts can be
// put there.
bool ShellServiceAvailable();

// The absolute path of the running program's executable, however it was started.
std::optional<std::string> ExecutablePath();

// Writes the desktop entry file `path`, creating its folder when missing and replacing a file
// of that name, and marks it executable as desktops ask of launchers; false on failure.
bool WriteDesktopEntry(const std::string& path, const std::string& text);

// Copies icon resource `number`, under the launcher's icon name, into the user's icon folder;
// its path, or none on failure.
std::optional<std::string> InstallShortcutIcon(int number);

} // namespace platform
