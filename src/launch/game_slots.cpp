/*
 * Turns the stored slot number and the four slot paths into the IWAD that a launch or dialog works
 * with, and that IWAD into a list of start maps. The range check sits in SelectedIwadPath alone;
 * the functions that depend on it choose what an out-of-range number means for them: slot 0, a
 * message or a flag. The caller's settings are never changed, and the one shared state is the
 * lookup counter.
 */
#include "launch/game_slots.h"

#include "launch/wad_maps.h"
#include "platform/translations.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/paths.h"
#include "util/regular_file.h"
#include "util/text.h"

#include <cstdint>
#include <filesystem>
#include <utility>

namespace {

constexpr std::uintmax_t kFourthEpisodeSize = 12'408'292;

int g_slotLookups = 0; // counted for the tests that show how often a launch looks

} // namespace

std::optional<std::string> SelectedIwadPath(const Settings& settings) {
    // The check must come before the index below, which the array does not check itself: 0 to 3
    // pass, while -1 or 4 gives none.
    if (settings.gamedir >= 0 && settings.gamedir <= 3)
        return settings.*kGameSlotPaths[static_cast<size_t>(settings.gamedir)];
    return std::nullopt;
}

std::string CurrentIwadPath(const Settings& settings) {
    return SelectedIwadPath(settings).value_or(settings.gamedir1);
}

platform::Messages SlotSelectionMessages(const Settings& settings) {
    if (SelectedIwadPath(settings))
        return {};
    return {ErrorMessage("%s", platform::Translate("Messages", kBadSelectionMessage))};
}

int IwadSlotLookups() {
    return g_slotLookups;
}

std::optional<std::string> DemoIwad(const LmpInfo* demo) {
    if (demo == nullptr || !demo->iwad || demo->iwad->empty())
        return std::nullopt;
    return demo->iwad;
}

LaunchIwad FindLaunchIwad(const Settings& settings, const LmpInfo* demo) {
    // A demo's IWAD text outranks the selection, so with such a demo an out-of-range selection
    // raises no flag.
    if (const std::optional<std::string> iwad = DemoIwad(demo)) {
        if (std::optional<std::string> slot = FindIwadSlot(settings, *iwad))
            return {std::move(*slot)};
        return {*iwad, true};
    }
    if (std::optional<std::string> path = SelectedIwadPath(settings))
        return {std::move(*path)};
    return {settings.gamedir1, false, true};
}

std::optional<std::string> FindIwadSlot(const Settings& settings, const std::string& name) {
    // Counted before the empty check, so a lookup of an empty name counts too.
    ++g_slotLookups;
    if (name.empty())
        return std::nullopt;
    for (const auto slot : kGameSlotPaths) {
        if (EqualsIgnoringCase(FileNameOf(settings.*slot, true), name))
            return settings.*slot;
    }
    return std::nullopt;
}

GameType GetGameType(const Settings& settings) {
    const std::string path = CurrentIwadPath(settings);
    const std::string name = FileNameOf(path, false);
    for (const char* episodic : {"zarn", "zarn1", "zarnu"}) {
        if (EqualsIgnoringCase(name, episodic))
            return HasFourthEpisode(path) ? GAME_EPISODIC4 : GAME_EPISODIC;
    }
    return GAME_MAPS;
}

bool HasFourthEpisode(const std::string& path) {
    const std::ifstream file = OpenRegularFile(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that cannot be judged counts as having the fourth episode, so the fixed list then
    // offers 36 maps rather than 27.
    if (!file.is_open() || error)
        return true;
    return size >= kFourthEpisodeSize;
}

std::vector<std::string> MapNames(GameType type) {
    std::vector<std::string> names;
    if (type == GAME_MAPS) {
        for (int n = 1; n <= 32; ++n)
            names.push_back(Format("MAP%02d", n));
        return names;
    }
    const int maps = type == GAME_EPISODIC4 ? 36 : 27; // nine maps an episode
    // Episode and map both count from 1: i = 26 gives E3M9 and i = 27 gives E4M1.
    for (int i = 0; i < maps; ++i)
        names.push_back(Format("E%dM%d", i / 9 + 1, i % 9 + 1));
    return names;
}

std::vector<std::string> StartMaps(const Settings& settings, const std::string& addFiles) {
    const std::string iwad = CurrentIwadPath(settings);
    std::vector<std::string> names = WadFileMaps(iwad);
    // Data that cannot be read, or holds no map, gets the fixed list of its game type.
    if (names.empty())
        names = MapNames(GetGameType(settings));
    // Added after the fallback above, so maps from add-on files never keep the fixed list from
    // being used.
    for (std::string& name : AddOnMaps(DirectoryOf(iwad), addFiles))
        names.push_back(std::move(name));
    return InMapOrder(std::move(names));
}

Settings WithQuietSlotSelection(Settings settings) {
    if (!SelectedIwadPath(settings))
        settings.gamedir = 0;
    return settings;
}
