// Shortcuts to the launcher: freedesktop desktop entries on the desktop and in the menu.
#pragma once

#include "platform/message_box.h"
#include "settings/settings_folder.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kShortcutName = "Zarn Velmire Launcher";

// What a shortcut needs of the running launcher.
struct ShortcutContext {
    SettingsFolder settings; // where it keeps its settings
    // The shell service (the user's desktop and menu folders) is available, as start-up found;
    // shortcuts need it.
    bool shellService = false;
    // The set-up in use, which shortcuts start; empty or "Default": the settings folder's own.
    std::string setup = {};
};

struct DesktopEntry {
    std::string name;
    std::string comment;                // left out when empty
    std::string program;                // an absolute path
    std::vector<std::string> arguments; // the program's arguments, each passed as it is
    std::string workingDirectory;       // left out when empty
    std::string icon;                   // left out when empty
    std::string windowClass;            // the class of the program's windows; left out when empty
};

// The text of a desktop entry for an application. The program path and each argument are quoted
// for the Exec key, so spaces, quotes, '%', '$', '`' and backslashes in them reach the program.
std::string DesktopEntryText(const DesktopEntry& entry);

// The launcher's own program: the absolute path of the running executable, found on first use.
std::optional<std::string> GetProgramPath();

// Writes the shortcut file `linkPath` that starts `target`, in the settings folder of `context`
// when that is a portable set-up's and in no particular folder otherwise, with the set-up of
// `context` when that is a named one. `description` is the
// name it shows, and when `iconIndex` is not negative it gets the launcher's icon. Every failure
// is added to `messages`; a shortcut without a usable target is not written, one without its icon
// is. True when the file was written.
bool CreateShortcut(const std::optional<std::string>& target, const std::string& linkPath,
                    const std::string& description, int iconIndex, const ShortcutContext& context,
                    platform::Messages& messages);

enum class ShortcutPlace { Desktop, StartMenu };

// The name a shortcut to `setup` shows: the launcher's name, and a named set-up's after it.
std::string ShortcutName(const std::string& setup);

// The file name of a shortcut: on the desktop the name it shows; in the menu the installed
// program's desktop entry name, so that the user's entry takes the place of the installed one
// instead of showing beside it, and for a named set-up that name with the set-up's after it
// (the characters a desktop entry's name cannot hold as "_" and two hex digits).
std::string ShortcutFileName(ShortcutPlace place, const std::string& setup = {});

// What the "Add Desktop Icon" and "Add to Start Menu" buttons ask first.
std::string ShortcutQuestion(ShortcutPlace place, const ShortcutContext& context);

// What the buttons do once the user said yes: writes the shortcut to the launcher with the set-up
// in use there, replacing one of the same name without asking. In the menu it also removes the
// entry it made under the launcher's name before, unchanged. Returns what the user is told: the
// failures, and which file it wrote.
platform::Messages AddShortcut(ShortcutPlace place, const ShortcutContext& context);
