// launcher.cfg: the settings file in a settings folder, with the engine list beside it.
#pragma once

#include "platform/message_box.h"
#include "settings/settings.h"

#include <string>
#include <string_view>

// The settings a settings file's bytes hold, over the defaults.
Settings ParseSettings(std::string_view fileText);

// The bytes of the settings file for `settings`.
std::string FormatSettings(const Settings& settings);

// `settings` from launcher.cfg in `folder` (the current directory when that is empty), and the
// engine list from engines.cfg in `enginesFolder`: the settings folder, whose set-ups all share
// it. Returns false, with `settings` at the defaults, when there is no regular launcher.cfg.
bool LoadSettings(const std::string& folder, Settings& settings, const std::string& enginesFolder);
inline bool LoadSettings(const std::string& folder, Settings& settings) {
    return LoadSettings(folder, settings, folder);
}

// Makes `folder` (when it is missing) and the current directory (and leaves it so), and replaces
// launcher.cfg there, through a link when it is one. engines.cfg in `enginesFolder` is replaced the
// same way, after launcher.cfg, when the engine list is not what it holds. A failed save leaves
// the old file whole and returns its message, "Couldn't save launcher settings" with the path and
// the system's reason; a save of both returns none.
platform::Messages SaveSettings(const std::string& folder, const Settings& settings,
                                const std::string& enginesFolder);
inline platform::Messages SaveSettings(const std::string& folder, const Settings& settings) {
    return SaveSettings(folder, settings, folder);
}
