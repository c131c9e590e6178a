/*
 * Turns the maps found in WAD files into one sorted list without repeats. Both file functions
 * gather names through ReadWadMaps and hand them to InMapOrder, which sorts by MapOrderKey and
 * then drops duplicates.
 */
#include "launch/wad_maps.h"

#include "launch/response_file.h"
#include "launch/wad_directory.h"
#include "util/paths.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Episodic maps first, by episode and map; then MAPxx maps by number.
std::tuple<int, int, int> MapOrderKey(const std::string& name) {
    // Keys compare from left to right, the first number being the group: E2M3 gives {0, 2, 3} and
    // MAP07 gives {1, 0, 7}, so E2M3 comes first.
    if (!IsMapName(name))
        return {2, 0, 0};
    if (name.size() == 4)
        return {0, name[1] - '0', name[3] - '0'};
    return {1, 0, (name[3] - '0') * 10 + (name[4] - '0')};
}

} // namespace

std::vector<std::string> WadFileMaps(const std::string& path) {
    const std::optional<WadMaps> wad = ReadWadMaps(path);
    return wad ? InMapOrder(wad->maps) : std::vector<std::string>();
}

std::vector<std::string> AddOnMaps(const std::string& gameDir, const std::string& addFiles) {
    std::vector<std::string> maps;
    for (const std::string& name : SplitFileNames(addFiles)) {
        if (name.empty())
            continue;
        const std::string path = name.front() == '/' ? name : JoinPath(gameDir, name);
        if (const std::optional<WadMaps> wad = ReadWadMaps(path))
            maps.insert(maps.end(), wad->maps.begin(), wad->maps.end());
    }
    return InMapOrder(std::move(maps));
}

std::vector<std::string> InMapOrder(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return MapOrderKey(a) < MapOrderKey(b);
    });
    // Names that are no map names share one key, so equal ones need not be neighbours after the
    // sort; the whole result is searched for each name.
    std::vector<std::string> once;
    for (std::string& name : names) {
        if (std::find(once.begin(), once.end(), name) == once.end())
            once.push_back(std::move(name));
    }
    return once;
}
