// Where the settings live: a portable set-up keeps them in the folder it is started in, every
// other start in the user's own config folder.
#pragma once

#include <optional>
#include <string>

inline constexpr const char* kSettingsFileName = "launcher.cfg";
inline constexpr const char* kSettingsFolderName = "zarn-velmire-launcher";

struct SettingsFolder {
    std::string path; // ends with '/'
    bool portable;    // the start folder, which holds the settings file
};

// The start folder when it holds a launcher.cfg (a regular file); otherwise the launcher's folder
// in `configHome`, which need not exist yet. `startDir` is none when it could not be read.
SettingsFolder ChooseSettingsFolder(const std::optional<std::string>& startDir,
                                    const std::string& configHome);
