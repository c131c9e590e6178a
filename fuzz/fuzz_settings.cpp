// launcher.cfg is outside input: any bytes must load without a crash or a hang, and what uses
// the values outside the dialogs (the status text, the title picture, the response file of each
// kind of launch) must take whatever was loaded.
#include "app/launcher_dialog.h"
#include "launch/response_file.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/test_support.h"
#include "util/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetSettings();
    ReadSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING && CharacterCount(row.text(TheSettings())) > row.longest)
            __builtin_trap();
    }
    {
        test::MessageRecorder messages; // a bad game slot is reported, never shown here
        StatusText();
        TitlePicture(TheSettings().titlepic);
        if (NextTitleCounter(TheSettings().titlepic) < 0 ||
            NextTitleCounter(TheSettings().titlepic) > 15)
            __builtin_trap();
        for (const LaunchMode mode :
             {LaunchMode::SingleMap, LaunchMode::Plain, LaunchMode::Multiplayer}) {
            std::ostringstream file;
            WriteArgumentFile(file, nullptr, mode);
        }
    }
    // Saving and loading again is stable (after one round, which brings back the defaults of
    // blank values).
    auto roundTrip = [] {
        const std::string saved = SettingsFileText();
        ResetSettings();
        ReadSettings(saved);
        return SettingsFileText();
    };
    const std::string once = roundTrip();
    if (roundTrip() != once)
        __builtin_trap();
    return 0;
}
