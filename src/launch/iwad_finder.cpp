/*
 * Searches folders for files that start with the IWAD mark and offers them to slots that are still
 * blank. IwadSearchFolders settles the order, FindInstalledIwads reads the heads of the files in
 * those folders, and FillEmptySlots places the files of such a list. The last two tell files apart
 * by the system's identity for them and not by path alone, so one file reached through two paths
 * is taken once. No state is kept between calls.
 */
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
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // then look the same to callers.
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
    // This also drops the empty pieces that a list such as "/a::/b" yields.
    std::erase_if(folders, [](const std::string& folder) { return !folder.starts_with('/'); });
    return folders;
}

bool IsFolder(const std::string& path) {
    return platform::FolderReader(path).IsOpen();
}

// The names of the subfolders of `folder`, sorted; none when it cannot be read.
std::vector<std::string> SortedSubfolders(const std::string& folder) {
    std::vector<std::string> names;
    for (platform::FolderEntry& entry :
         platform::ListFolder(folder).value_or(std::vector<platform::FolderEntry>())) {
        if (entry.folder)
            names.push_back(std::move(entry.name));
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
    // Checked here because the path comes straight from the variable; the game folders below come
    // out of a listing, and a data folder without games adds nothing.
    if (const std::string own = Environment(kIwadDirVariable); !own.empty() && IsFolder(own))
        folders.push_back(own);
    for (const std::string& data : DataFolders()) {
        const std::string games = Joined(data, "games");
        for (const std::string& game : SortedSubfolders(games))
            folders.push_back(Joined(games, game));
    }
    return folders;
}

FoundIwads FindInstalledIwads(const SearchWatch& watch) {
    FoundIwads found;
    // Two sets, so that a path with a line break, met first, does not hide a usable path to the
    // same file met later.
    FileIds seenFiles, seenSkipped;
    const auto stopped = [&] { return watch.stopped && watch.stopped(); };
    for (const std::string& folder : IwadSearchFolders()) {
        if (stopped())
            break;
        if (watch.entering)
            watch.entering(folder);
        // Read in the listing's order, which suits the file system; sorted once found.
        const platform::FolderReader reader(folder);
        std::vector<std::pair<std::string, FileId>> iwads;
        for (const platform::FolderEntry& entry :
             platform::ListFolder(folder).value_or(std::vector<platform::FolderEntry>())) {
            // Stopping here leaves only the reading loop: what this folder gave so far is still
            // sorted and kept below.
            if (stopped())
                break;
            if (!entry.regular)
                continue;
            if (const std::optional<platform::FileHead> head = reader.ReadHead(entry, 4);
                head && head->bytes == "IWAD")
                iwads.emplace_back(entry.name, head->id);
        }
        std::sort(iwads.begin(), iwads.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [name, id] : iwads) {
            std::string path = Joined(folder, name);
            const bool keepable = path.find_first_of("\r\n") == std::string::npos;
            if ((keepable ? seenFiles : seenSkipped).insert(id).second)
                (keepable ? found.files : found.skipped).push_back(std::move(path));
        }
    }
    return found;
}

int FillEmptySlots(std::vector<std::string>& slots, const std::vector<std::string>& found) {
    // The files the slots name, each looked up once; a name that leads nowhere counts as itself.
    FileIds ids;
    std::unordered_set<std::string> names;
    // Records the path as well as the identity, as a path that cannot be identified must still
    // block its own repeat.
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
        // The search resumes where it left off: both sets only grow, so a file passed over once
        // stays unwanted. With slots "/a/x.wad", "", "" and x, y and z found, it skips x, puts in
        // y and z, and 2 is returned.
        next =
            std::find_if(next, found.end(), [&](const std::string& file) { return !named(file); });
        if (next == found.end())
            break;
        slot = *next++;
        // Recorded at once, or a second path to this file later in `found` could fill the next
        // slot.
        take(slot);
        ++filled;
    }
    return filled;
}
