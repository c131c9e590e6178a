/*
 * Builds the preview by working on the live settings table: the current values are copied out,
 * `store` overwrites them, the writer runs into a string stream, and the copy is put back before
 * the text is returned. The saved values carry no names, so saving and restoring depend on walking
 * the table in the same row order.
 */
#include "launch/response_preview.h"

#include "launch/game_slots.h"
#include "launch/response_file.h"
#include "settings/settings.h"

#include <cstdint>
#include <sstream>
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
    // One index serves both branches, because each row filled exactly one slot whatever its type.
    size_t i = 0;
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING)
            row.text() = std::get<std::string>(values[i++]);
        else
            row.number() = std::get<int32_t>(values[i++]);
    }
}

} // namespace

std::string PreviewArgumentFile(const std::function<void()>& store, bool multiplayer,
                                bool skipSingleMap) {
    const std::vector<SettingValue> saved = CopyOfSettings();
    store();
    std::ostringstream text;
    {
        const QuietSlotSelection quiet;
        WriteArgumentFile(text, nullptr, multiplayer, skipSingleMap);
    }
    RestoreSettings(saved);
    return text.str();
}
