#include "launch/iwad_finder.h"

#include "launch/wad_directory.h"
#include "platform/config_folder.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The XDG data folders, most personal first. Relative entries are not valid there and are
// left out.
std::vector<fs::path> DataFolders() {
    std::vector<fs::path> folders = {platform::DataHome()};
    std::string dirs = Environment("XDG_DATA_DIRS");
    if (dirs.empty())
        dirs = "/usr/local/share:/usr/share";
    std::istringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');)
        folders.emplace_back(dir);
    std::erase_if(folders, [](const fs::path& folder) { return !folder.is_absolute(); });
    return folders;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The entries of `folder` that `keep` accepts, by name; none when it cannot be read.
template <typename Keep> std::vector<fs::path> SortedEntries(const fs::path& folder, Keep keep) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (keep(it->path()))
            entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool SameFileOrName(const std::string& a, const std::string& b) {
    return a == b || platform::SameFile(a, b);
}

} // namespace

bool IsEmptySlot(const std::string& path) {
    return path.find_first_not_of(" \t") == std::string::npos;
}

std::vector<std::string> IwadSearchFolders() {
    std::vector<std::string> folders;
    if (const std::string own = Environment(kIwadDirVariable); !own.empty() && IsFolder(own))
        folders.push_back(own);
    for (const fs::path& data : DataFolders()) {
        for (const fs::path& game : SortedEntries(data / "games", IsFolder))
            folders.push_back(game.string());
    }
    return folders;
}

FoundIwads FindInstalledIwads() {
    FoundIwads found;
    for (const std::string& folder : IwadSearchFolders()) {
        for (const fs::path& file : SortedEntries(
                 folder, [](const fs::path& path) { return HasIwadSignature(path.string()); })) {
            const std::string path = file.string();
            std::vector<std::string>& list =
                path.find_first_of("\r\n") == std::string::npos ? found.files : found.skipped;
            if (std::none_of(list.begin(), list.end(),
                             [&](const std::string& known) { return SameFileOrName(known, path); }))
                list.push_back(path);
        }
    }
    return found;
}

int FillEmptySlots(std::vector<std::string>& slots, const std::vector<std::string>& found) {
    int filled = 0;
    auto next = found.begin();
    for (std::string& slot : slots) {
        if (!IsEmptySlot(slot))
            continue;
        next = std::find_if(next, found.end(), [&](const std::string& file) {
            return std::none_of(slots.begin(), slots.end(), [&](const std::string& other) {
                return SameFileOrName(other, file);
            });
        });
        if (next == found.end())
            break;
        slot = *next++;
        ++filled;
    }
    return filled;
}
