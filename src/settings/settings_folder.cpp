/*
 * Uses the start folder when it already holds a regular settings file, otherwise a folder under
 * configHome; it only works out the path and creates nothing.
 */
#include "settings/settings_folder.h"

#include "platform/system.h"
#include "util/paths.h"

SettingsFolder ChooseSettingsFolder(const std::optional<std::string>& startDir,
                                    const std::string& configHome) {
    if (startDir && platform::IsRegularFile(*startDir, kSettingsFileName)) {
        std::string path = *startDir;
        AddTrailingSeparator(path);
        return {path, true};
    }
    std::string path = JoinPath(configHome, kSettingsFolderName);
    AddTrailingSeparator(path);
    return {path, false};
}
