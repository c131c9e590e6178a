#include "launch/game_slots.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"

#include "launch/wad_maps.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/paths.h"
#include "util/regular_file.h"
#include "util/text.h"

#include <cstdint>
#include <filesystem>

namespace {

constexpr std::uintmax_t kFourthEpisodeSize = 12'408'292;

} // namespace

std::array<std::string*, kGameSlots> GameSlotPaths() {
    return {&cfg_gamedir1, &cfg_gamedir2, &cfg_gamedir3, &cfg_gamedir4};
}

std::string CurrentIwadPath() {
    if (cfg_gamedir >= 0 && cfg_gamedir <= 3)
        return *GameSlotPaths()[static_cast<size_t>(cfg_gamedir)];
    ErrorBox("Invalid 'cfg_gamedir'");
    return cfg_gamedir1;
}

std::optional<std::string> FindIwadSlot(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    for (const std::string* slot : GameSlotPaths()) {
        if (EqualsIgnoringCase(FileNameOf(*slot, true), name))
            return *slot;
    }
    return std::nullopt;
}

GameType GetGameType() {
    const std::string path = CurrentIwadPath();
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
    for (int i = 0; i < maps; ++i)
        names.push_back(Format("E%dM%d", i / 9 + 1, i % 9 + 1));
    return names;
}

void FillMapList(platform::ui::Form& dialog, int comboId, const std::string& addFiles) {
    const std::string iwad = CurrentIwadPath();
    std::vector<std::string> names = WadFileMaps(iwad);
    // Data that cannot be read, or holds no map, gets the fixed list of its game type.
    if (names.empty()) {
        const QuietSlotSelection reported; // a bad selection was reported just above
        names = MapNames(GetGameType());
    }
    for (std::string& name : AddOnMaps(DirectoryOf(iwad), addFiles))
        names.push_back(std::move(name));
    platform::ui::ComboBox combo(dialog.Item(comboId));
    for (const std::string& name : InMapOrder(std::move(names)))
        combo.AddString(name);
}

QuietSlotSelection::QuietSlotSelection() : selection_(cfg_gamedir) {
    if (cfg_gamedir < 0 || cfg_gamedir >= static_cast<int32_t>(kGameSlots))
        cfg_gamedir = 0;
}

QuietSlotSelection::~QuietSlotSelection() {
    cfg_gamedir = selection_;
}
