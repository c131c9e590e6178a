// The option sets: what each engine family calls every option the launcher passes. One table,
// one row a set; a set with no line for an option does not pass it, and the dialogs show that
// option's controls disabled.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// Every option the response file can carry.
enum class Option {
    Iwad,
    File,
    Config,
    Render,
    NoMouse,
    NoJoy,
    UseJoystick,
    NoSound,
    CoopSound,
    NoMusic,
    NoCd,
    OriginalWeaponSwitch,
    WeaponPref,
    Record,
    NoMonsters,
    Skill,
    Map,
    FastMonsters,
    RespawnMonsters,
    Ipx,
    Server,
    GameMode,
    TeamPlay,
    TeamDamage,
    NoTime,
    SplitScreen,
    Connect,    // to a named server, its address after it
    LanConnect, // to a server found on the local network
    Timer,
    FragLimit,
    PlayDemo,
    Window, // a playback in a window
    Count
};
inline constexpr size_t kOptionCount = static_cast<size_t>(Option::Count);

// How an option is written. `text` comes first; an option that has a value (a number, a name)
// gets it after a blank. '\n' in `text` starts another line, the value going on the last. An
// option chosen among a few values (a render mode, a game mode) is instead the line of
// `byValue` for its value. Neither: the option is not written.
struct OptionLine {
    const char* text = nullptr;
    std::array<const char*, 4> byValue{};
};

// How the start map is named: as the engine's console names it ("MAP07", in double quotes), or
// by its numbers ("07" for MAP07, "1 3" for E1M3).
enum class MapStyle { Name, Numbers };

struct OptionSet {
    const char* key;  // as engines.cfg names it
    const char* name; // as the launcher shows it
    MapStyle map;
    std::array<OptionLine, kOptionCount> lines;

    const OptionLine& Line(Option option) const { return lines[static_cast<size_t>(option)]; }
    // Whether the set writes anything for `option`.
    bool Has(Option option) const;
};

// All the sets, the default (Zarn Velmire) first.
const std::array<OptionSet, 2>& OptionSets();

// The set engines.cfg names by `key`; the default for a key no set has.
const OptionSet& OptionSetOf(const std::string& key);

// The start map's value in the set's style; none for a map it cannot name (a map of another
// form under MapStyle::Numbers).
std::optional<std::string> MapValue(const OptionSet& set, const std::string& map);
