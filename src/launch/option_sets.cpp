/*
 * Two tables of option spellings are expanded at compile time into arrays indexed by Option, so
 * finding a line is a plain array access. A caller picks a set by key, then reads its lines while
 * the response file is composed. The start map is the one value that also needs converting here,
 * because its form depends on the set's map style. The sets are constant and live as long as the
 * program, so references to them can be kept.
 */
#include "launch/option_sets.h"

#include "settings/render_modes.h"
#include "util/text.h"
#include "util/translatable.h"

#include <algorithm>
#include <cctype>

namespace {

// The lines of one set, given option by option.
struct Entry {
    Option option;
    OptionLine line;
};

// Entries are placed by their option, not their position, so a table may list them in any order; a
// repeated option would keep its last line.
template <size_t N>
constexpr std::array<OptionLine, kOptionCount> Lines(const Entry (&entries)[N]) {
    // The braces leave each unlisted option with null pointers throughout, which is how a set says
    // it does not pass that option.
    std::array<OptionLine, kOptionCount> lines{};
    for (const Entry& entry : entries)
        lines[static_cast<size_t>(entry.option)] = entry.line;
    return lines;
}

using enum Option;

// clang-format off
constexpr Entry kZarnVelmire[] = {
    {Iwad, {"-IWAD"}},
    {File, {"-file"}},
    {Config, {"-config"}},
    {Render, {nullptr, RenderModeArguments()}},
    {NoMouse, {"-nomouse"}},
    {NoJoy, {"-nojoy"}},
    {UseJoystick, {"+use_joystick"}},
    {NoSound, {"-nosound"}},
    {CoopSound, {"-coopsound"}},
    {NoMusic, {"-nomusic"}},
    {NoCd, {"-nocd"}},
    {OriginalWeaponSwitch, {"+originalweaponswitch"}},
    {WeaponPref, {"+weaponpref"}},
    {Record, {"-record tempdemo"}},
    {NoMonsters, {"-nomonsters"}},
    {Skill, {"-skill"}},
    {Map, {"+map"}},
    {FastMonsters, {"+fastmonsters 1"}},
    {RespawnMonsters, {"+respawnmonsters 1"}},
    {Ipx, {"-ipx"}},
    {Server, {"-server"}},
    {GameMode, {"+deathmatch"}},
    {TeamPlay, {"+teamplay"}},
    {TeamDamage, {"+teamdamage 1"}},
    {NoTime, {"-notime"}},
    {SplitScreen, {"-splitscreen"}},
    {Connect, {"-connect"}},
    {LanConnect, {"-connect "}}, // no address: the engine looks on the local network
    {Timer, {"-timer"}},
    {FragLimit, {"+fraglimit"}},
    {PlayDemo, {"-playdemo"}},
    {Window, {"-win"}},
};

// The classic engine family: no render modes, no console commands but through the extra text.
constexpr Entry kClassic[] = {
    {Iwad, {"-IWAD"}},
    {File, {"-file"}},
    {Config, {"-config"}},
    {NoMouse, {"-nomouse"}},
    {NoJoy, {"-nojoy"}},
    {NoSound, {"-nosound"}},
    {NoMusic, {"-nomusic"}},
    {Record, {"-record tempdemo"}},
    {NoMonsters, {"-nomonsters"}},
    {Skill, {"-skill"}},
    {Map, {"-warp"}},
    {FastMonsters, {"-fast"}},
    {RespawnMonsters, {"-respawn"}},
    {Server, {"-server\n-nodes"}},
    {GameMode, {nullptr, {nullptr, "-deathmatch", "-altdeath", "-dm3"}}},
    {Connect, {"-connect"}},
    {LanConnect, {"-autojoin"}},
    {Timer, {"-timer"}},
    {PlayDemo, {"-playdemo"}},
    {Window, {"-window"}},
};

// Order matters: element 0 is the fallback for an unknown key.
constexpr std::array<OptionSet, 2> kOptionSets = {{
    {"zarn-velmire", ZVL_TRANSLATABLE("EnginesDialog", "Zarn Velmire"), MapStyle::Name,
     Lines(kZarnVelmire)},
    {"classic", ZVL_TRANSLATABLE("EnginesDialog", "Classic"), MapStyle::Numbers,
     Lines(kClassic)},
}};
// clang-format on

bool AllDigits(std::string_view text) {
    // The empty check is needed because all_of accepts an empty range; without it "MAP" alone
    // would give an empty map number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

// Both forms count: the classic GameMode has no text but three lines by value, so it is present,
// while the classic Render has neither.
bool OptionSet::Has(Option option) const {
    const OptionLine& line = Line(option);
    return line.text != nullptr || std::any_of(line.byValue.begin(), line.byValue.end(),
                                               [](const char* text) { return text != nullptr; });
}

const std::array<OptionSet, 2>& OptionSets() {
    return kOptionSets;
}

// The comparison is exact, case included.
const OptionSet& OptionSetOf(const std::string& key) {
    for (const OptionSet& set : kOptionSets) {
        if (key == set.key)
            return set;
    }
    return kOptionSets[0];
}

// Under MapStyle::Name the text comes back unchecked and unquoted. With numbers, "map07" gives
// "07" and "e1m3" gives "1 3".
std::optional<std::string> MapValue(const OptionSet& set, const std::string& map) {
    if (set.map == MapStyle::Name)
        return map;
    // MAPxx: its number as written ("07"); ExMy: episode and map.
    if (StartsWithIgnoringCase(map, "MAP") && AllDigits(std::string_view(map).substr(3)))
        return map.substr(3);
    // The length test comes first, keeping the indexing in range; it also limits episode and map
    // to one digit each, so "E1M10" gives none.
    if (map.size() == 4 && std::toupper(static_cast<unsigned char>(map[0])) == 'E' &&
        std::toupper(static_cast<unsigned char>(map[2])) == 'M' &&
        AllDigits(std::string_view(map).substr(1, 1)) && AllDigits(std::string_view(map).substr(3)))
        return map.substr(1, 1) + " " + map.substr(3);
    return std::nullopt;
}
