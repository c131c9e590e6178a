// The four game slots (IWAD paths), the selected one, and the map names of its game.
#pragma once

#include "launch/lmp_info.h"
#include "platform/message_box.h"
#include "settings/settings.h"
#include "util/translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum GameType { GAME_EPISODIC = 0, GAME_EPISODIC4 = 1, GAME_MAPS = 2 };

constexpr size_t kGameSlots = 4;

// The settings that hold the slots' IWAD paths, slot 0 first.
inline constexpr std::array<std::string Settings::*, kGameSlots> kGameSlotPaths = {
    &Settings::gamedir1, &Settings::gamedir2, &Settings::gamedir3, &Settings::gamedir4};

// The message for a selection out of range.
inline constexpr const char* kBadSelectionMessage =
    ZVL_TRANSLATABLE("Messages", "Invalid 'cfg_gamedir'");

// The IWAD path of the selected slot; none when the selection is out of range.
std::optional<std::string> SelectedIwadPath(const Settings& settings);

// The IWAD path of the selected slot; slot 0's when the selection is out of range.
std::string CurrentIwadPath(const Settings& settings);

// What the user is told where a dialog reads the selected slot: the error for a selection out of
// range, none otherwise.
platform::Messages SlotSelectionMessages(const Settings& settings);

// The IWAD path of the first slot whose file name is `name`, letter case ignored; none for an
// empty name. The engine is given the slot's file name, as it is on disk.
std::optional<std::string> FindIwadSlot(const Settings& settings, const std::string& name);

// For tests: how many times FindIwadSlot has looked a name up so far.
int IwadSlotLookups();

// The demo's IWAD text when it names one; an empty text names none.
std::optional<std::string> DemoIwad(const LmpInfo* demo);

// The IWAD a launch uses, looked up once: the slot the demo's IWAD text names, else the selected
// slot's.
struct LaunchIwad {
    std::string path;          // the slot's IWAD path; the demo's own text when no slot holds it
    bool inNoSlot = false;     // the demo names an IWAD that no slot holds
    bool badSelection = false; // the selection is out of range: slot 0 stands in
    bool operator==(const LaunchIwad&) const = default;
};
LaunchIwad FindLaunchIwad(const Settings& settings, const LmpInfo* demo);

GameType GetGameType(const Settings& settings);

// True when the IWAD at `path` is large enough to hold a fourth episode, or cannot be opened
// (anything but a regular file is not opened).
bool HasFourthEpisode(const std::string& path);

// The start map names a game of this type offers, in list order.
std::vector<std::string> MapNames(GameType type);

// The maps of the selected slot's IWAD, or the fixed list of its game type when it cannot be
// read or holds no map, and those of the add-on files named in `addFiles`: in map order, each
// once.
std::vector<std::string> StartMaps(const Settings& settings, const std::string& addFiles = {});

// `settings` with a selection out of range read as slot 0, the slot that stands in for it: the
// preview's plan then holds no message about what the dialog told when it opened.
Settings WithQuietSlotSelection(Settings settings);
