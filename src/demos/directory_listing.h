// What the demos list shows of a folder: the files matching a pattern and the subfolders, with
// the parent ".." except at the root.
#pragma once

#include <string>
#include <vector>

// Wildcards '*' and '?'; letter case is ignored, as on the platform the patterns come from.
bool MatchesPattern(const std::string& name, const std::string& pattern);

struct DirectoryEntry {
    std::string name; // as the bytes on disk
    bool folder = false;
    bool operator==(const DirectoryEntry&) const = default;
};

// The entries of folder `directory` in no particular order; none when it cannot be listed.
std::vector<DirectoryEntry> ListDirectory(const std::string& directory, const std::string& pattern);
