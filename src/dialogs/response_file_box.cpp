#include "dialogs/response_file_box.h"

#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/response_file.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using SettingValue = std::variant<std::string, int32_t>;

std::vector<SettingValue> CopyOfSettings() {
    std::vector<SettingValue> values;
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING)
            values.emplace_back(row.text());
        else
            values.emplace_back(row.number());
    }
    return values;
}

void RestoreSettings(const std::vector<SettingValue>& values) {
    size_t i = 0;
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING)
            row.text() = std::get<std::string>(values[i++]);
        else
            row.number() = std::get<int32_t>(values[i++]);
    }
}

} // namespace

void ShowResponseFile(platform::ui::Form& dialog, int id, const std::function<void()>& store,
                      bool multiplayer, const std::optional<std::string>& iwadFolder) {
    const std::vector<SettingValue> saved = CopyOfSettings();
    store();
    std::ostringstream text;
    {
        const QuietSlotSelection quiet;
        WriteArgumentFile(text, nullptr,
                          multiplayer ? LaunchMode::Multiplayer : LaunchMode::SingleMap,
                          iwadFolder);
    }
    RestoreSettings(saved);
    // An unchanged text keeps its scroll position and what the user selected in it.
    if (dialog.Item(id).Text() != text.str())
        SetText(dialog, id, text.str(), 0);
}

std::optional<std::string> ResponseFileIwadFolder() {
    const QuietSlotSelection quiet;
    return IwadFolderOfEngineElsewhere(CurrentIwadPath());
}
