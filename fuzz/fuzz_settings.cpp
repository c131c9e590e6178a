// launcher.cfg is outside input: any bytes must load without a crash or a hang, and what uses
// the values outside the dialogs (the status text, the title picture, the response file of each
// kind of launch) must take whatever was loaded.
#include "app/launcher_dialog.h"
#include "launch/launch_plan.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/test_support.h"
#include "util/paths.h"
#include "util/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings settings = ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const SettingEntry& row : SettingsTable()) {
        if (row.type() == SETTING_STRING && CharacterCount(row.text(settings)) > row.longest)
            __builtin_trap();
    }
    {
        test::MessageRecorder messages; // a bad game slot is reported, never shown here
        StatusText(settings);
        TitlePicture(settings.titlepic);
        if (NextTitleCounter(settings.titlepic) < 0 || NextTitleCounter(settings.titlepic) > 15)
            __builtin_trap();
        for (const LaunchMode mode :
             {LaunchMode::SingleMap, LaunchMode::Plain, LaunchMode::Multiplayer}) {
            LaunchFacts facts; // a game folder that may be written
            facts.iwad = FindLaunchIwad(settings, nullptr);
            facts.gameFolder = DirectoryOf(facts.iwad.path);
            const LaunchPlan plan = PlanLaunch(settings, {mode, std::nullopt}, facts);
            // Only a name that cannot be passed or does not fit refuses a launch of the settings.
            if (plan.messages.empty() != (plan.starts && !facts.iwad.badSelection))
                __builtin_trap();
        }
    }
    // Saving and loading again is stable (after one round, which brings back the defaults of
    // blank values).
    auto roundTrip = [&settings] {
        settings = ParseSettings(FormatSettings(settings));
        return FormatSettings(settings);
    };
    const std::string once = roundTrip();
    if (roundTrip() != once)
        __builtin_trap();
    return 0;
}
