// What a demo controls, end to end: its chunks (or another engine's footer) are read, the response
// file of its playback is written, and the program to start is chosen. Whatever the demo holds,
// every line written starts with an option of the launcher's own and fits the engine's line, the
// demo's texts add no option, console command or response file of their own, the lines that come
// from the settings stay as they are, and the program is the configured engine.
//
// Input: byte 0 bit 0 is the windowed flag, byte 1 the length (mod 64) of the demo's file name,
// which follows; the rest is the demo file.
#include "demos/extra_info.h"
#include "demos/footer_playback.h"
#include "fuzz_support.h"
#include "launch/engine_choice.h"
#include "launch/launch_plan.h"
#include "platform/safe_files.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/engine_arguments.h"
#include "support/test_support.h"
#include "util/paths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kDemoOptions[] = {"-IWAD", "-playdemo", "-file", "-win"};

bool IsDemoOption(const std::string& word) {
    return std::find_if(std::begin(kDemoOptions), std::end(kDemoOptions), [&](const char* option) {
               return word == option;
           }) != std::end(kDemoOptions);
}

// A line's words as the engine takes them: split at blanks, a double-quoted run is one word.
std::vector<std::string> Words(const std::string& line) {
    return test::EngineArguments(std::vector<std::string>{line});
}

std::vector<std::string> Lines(const std::string& text) {
    if (text.empty() || text.back() != '\n')
        __builtin_trap(); // every line ends with its line feed
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Settings g_settings; // the set-up every demo is played with

// The plan of the demo's playback in a game folder that may be written: none when it is
// refused (an IWAD no slot holds, a name that cannot be passed whole, a line of names that does
// not fit).
std::optional<LaunchPlan> Plan(const LmpInfo& demo) {
    const LaunchRequest request{LaunchMode::Playback, demo};
    LaunchFacts facts;
    facts.iwad = FindLaunchIwad(g_settings, &demo);
    facts.gameFolder = DirectoryOf(facts.iwad.path);
    LaunchPlan plan = PlanLaunch(g_settings, request, facts);
    if (!plan.starts)
        return std::nullopt;
    return plan;
}

// The lines that come from the settings, not from the demo.
std::vector<std::string> SettingsLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || !IsDemoOption(words[0]))
            kept.push_back(line);
    }
    return kept;
}

std::vector<std::string> g_baseline;
std::set<std::string> g_options; // the first words the launcher itself writes

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceMessageBoxes();
    g_settings = DefaultSettings();
    g_settings.programpath = "/opt/zarn velmire/zarn-velmire";
    g_settings.gamedir1 = "/games/zarn/zarn2.wad";
    g_settings.gamedir2 = "/games/other/zarn3.wad";
    g_settings.nosound = 1;
    g_settings.displaymode = 2;
    g_settings.configfile = "player";
    LmpInfo plain;
    plain.filename = "/games/zarn/demo1.lmp";
    g_baseline = SettingsLines(Lines(Plan(plain).value().responseText));
    for (const std::string& line : g_baseline)
        g_options.insert(Words(line).at(0));
    g_options.insert(std::begin(kDemoOptions), std::end(kDemoOptions));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t nameLength = std::min<size_t>(data[1] % 64, size - 2);
    std::string name = input.substr(2, nameLength);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');

    std::istringstream file(input.substr(2 + nameLength));
    platform::Messages messages;
    LmpInfo demo = LMP_ReadExtraInfo(file, messages);
    demo = PlaybackInfo(std::move(demo), LMP_ReadFooter(file));
    demo.filename = "/games/zarn/" + name;
    demo.windowed = data[0] & 1;

    const std::optional<LaunchPlan> plan = Plan(demo);
    if (!plan)
        return 0;

    // Written as a launch writes it, and read back whole.
    const std::string& text = plan->responseText;
    const std::string& path = fuzz::ScratchFile();
    if (!platform::WriteWholeFile(path, text) || test::ReadFile(path) != text)
        __builtin_trap();

    const std::vector<std::string> lines = Lines(text);
    int iwad = 0, playdemo = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || g_options.count(words[0]) == 0 || line.size() > 1022)
            __builtin_trap();
        if (!IsDemoOption(words[0]))
            continue;
        iwad += words[0] == "-IWAD";
        playdemo += words[0] == "-playdemo";
        // What follows a demo's option only ever names files.
        for (size_t i = 1; i < words.size(); ++i) {
            const char first = words[i].empty() ? '\0' : words[i][0];
            if (first == '-' || first == '+' || first == '@')
                __builtin_trap();
        }
    }
    if (iwad != 1 || playdemo != 1 || SettingsLines(lines) != g_baseline)
        __builtin_trap();

    const EngineChoice engine = ChooseEngine(g_settings, &demo);
    if (engine.engine.program != g_settings.programpath ||
        (engine.asked && engine.asked != demo.exe))
        __builtin_trap();
    if (plan->program != g_settings.programpath ||
        plan->messages.size() != (engine.asked ? 1 : 0) + demo.refusedFiles.size())
        __builtin_trap();
    return 0;
}
