// launcher.cfg is outside input: any bytes must load without a crash or a hang.
#include "settings/settings.h"
#include "settings/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetSettings();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadSettings(in);
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING && row.text().size() > row.longest)
            __builtin_trap();
    }
    // Saving and loading again is stable (after one round, which brings back the defaults of
    // blank values).
    auto roundTrip = [] {
        std::istringstream saved(SettingsFileText());
        ResetSettings();
        ReadSettings(saved);
        return SettingsFileText();
    };
    const std::string once = roundTrip();
    if (roundTrip() != once)
        __builtin_trap();
    return 0;
}
