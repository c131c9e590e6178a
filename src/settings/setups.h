// Named set-ups: each a launcher.cfg of its own in setups/<name>/ of the settings folder, beside
// the settings folder's own launcher.cfg, which is the set-up named "Default". The lock, the
// state file and what else lies beside launcher.cfg are the settings folder's, shared by all.
#pragma once

#include "settings/settings_folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kDefaultSetup = "Default";
inline constexpr const char* kSetupsFolderName = "setups";
// The settings folder's small state file: what the launcher remembers outside the settings.
inline constexpr const char* kStateFileName = "launcher.state";

// Why `name` cannot name a set-up (it is the name of a folder); none when it can. A name is
// taken as typed, never changed to fit.
std::optional<std::string> SetupNameProblem(std::string_view name);

// The folder that holds set-up `name`'s launcher.cfg, ending with '/'.
std::string SetupFolder(const SettingsFolder& folder, const std::string& name);

// True when set-up `name` is there: the default one always, another when its folder holds a
// launcher.cfg that is a regular file.
bool SetupExists(const SettingsFolder& folder, const std::string& name);

// The set-ups of the settings folder: "Default" first, then the others in alphabetical order.
std::vector<std::string> ListSetups(const SettingsFolder& folder);

// The set-up used last, as the state file remembers it; none when it names none.
std::optional<std::string> LastUsedSetup(const SettingsFolder& folder);

// Remembers `name` as the set-up used last, keeping what else the state file holds. False, with
// errno set, when the file cannot be written.
bool RememberSetup(const SettingsFolder& folder, const std::string& name);

// The set-up a start uses: the last one used while it is there, else the default one.
std::string StartingSetup(const SettingsFolder& folder);

// Renames set-up `from` (not the default one) to `to`, which must not be there yet. False, with
// errno set, when the system refuses.
bool RenameSetup(const SettingsFolder& folder, const std::string& from, const std::string& to);

// Deletes set-up `name` (not the default one): its launcher.cfg, and its folder when nothing
// else is left in it. False, with errno set, when its launcher.cfg cannot be removed.
bool DeleteSetup(const SettingsFolder& folder, const std::string& name);
