#include "launch/iwad_finder.h"

#include "platform/config_folder.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace {

using platform::FileId;
using FileIds = std::unordered_set<FileId, platform::FileIdHash>;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The XDG data folders, most personal first. Relative entries are not valid there and are
// left out.
std::vector<std::string> DataFolders() {
    std::vector<std::string> folders = {platform::DataHome()};
    std::string dirs = Environment("XDG_DATA_DIRS");
    if (dirs.empty())
        dirs = "/usr/local/share:/usr/share";
    std::istringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');)
        folders.push_back(dir);
    std::erase_if(folders, [](const std::string& folder) { return !folder.starts_with('/'); });
    return folders;
}

bool IsFolder(const std::string& path) {
    return platform::FolderReader(path).IsOpen();
}

// The names of the entries of `folder` that `keep` accepts, sorted; none when it cannot be read.
template <typename Keep>
std::vector<std::string> SortedNames(const std::string& folder, Keep keep) {
    std::vector<std::string> names;
    if (std::optional<std::vector<platform::FolderEntry>> entries = platform::ListFolder(folder)) {
        for (platform::FolderEntry& entry : *entries) {
            if (keep(entry))
                names.push_back(std::move(entry.name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

bool IsEmptySlot(const std::string& path) {
    return path.find_first_not_of(" \t") == std::string::npos;
}

std::vector<std::string> IwadSearchFolders() {
    std::vector<std::string> folders;
    if (const std::string own = Environment(kIwadDirVariable); !own.empty() && IsFolder(own))
        folders.push_back(own);
    for (const std::string& data : DataFolders()) {
        const std::string games = Joined(data, "games");
        for (const std::string& game :
             SortedNames(games, [](const platform::FolderEntry& entry) { return entry.folder; }))
            folders.push_back(Joined(games, game));
    }
    return folders;
}

FoundIwads FindInstalledIwads(const SearchWatch& watch) {
    FoundIwads found;
    FileIds seenFiles, seenSkipped;
    const auto stopped = [&] { return watch.stopped && watch.stopped(); };
    for (const std::string& folder : IwadSearchFolders()) {
        if (stopped())
            break;
        if (watch.entering)
            watch.entering(folder);
        const platform::FolderReader reader(folder);
        for (const std::string& name : SortedNames(
                 folder, [](const platform::FolderEntry& entry) { return entry.regular; })) {
            if (stopped())
                return found;
            const std::optional<platform::FileHead> head = reader.ReadHead(name, 4);
            if (!head || head->bytes != "IWAD")
                continue;
            std::string path = Joined(folder, name);
            const bool keepable = path.find_first_of("\r\n") == std::string::npos;
            if ((keepable ? seenFiles : seenSkipped).insert(head->id).second)
                (keepable ? found.files : found.skipped).push_back(std::move(path));
        }
    }
    return found;
}

int FillEmptySlots(std::vector<std::string>& slots, const std::vector<std::string>& found) {
    // The files the slots name, each looked up once; a name that leads nowhere counts as itself.
    FileIds ids;
    std::unordered_set<std::string> names;
    const auto take = [&](const std::string& path) {
        names.insert(path);
        if (const std::optional<FileId> id = platform::IdentifyFile(path))
            ids.insert(*id);
    };
    for (const std::string& slot : slots)
        take(slot);
    const auto named = [&](const std::string& path) {
        if (names.contains(path))
            return true;
        const std::optional<FileId> id = platform::IdentifyFile(path);
        return id && ids.contains(*id);
    };
    int filled = 0;
    auto next = found.begin();
    for (std::string& slot : slots) {
        if (!IsEmptySlot(slot))
            continue;
        next =
            std::find_if(next, found.end(), [&](const std::string& file) { return !named(file); });
        if (next == found.end())
            break;
        slot = *next++;
        take(slot);
        ++filled;
    }
    return filled;
}
