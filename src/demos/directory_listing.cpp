#include "demos/directory_listing.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative matching with one backtrack point for the last '*': linear in practice.
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::string::npos;
    size_t starN = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<DirectoryEntry> ListDirectory(const std::string& directory,
                                          const std::string& pattern) {
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    const fs::path folder = directory.empty() ? fs::path(".") : fs::path(directory);
    fs::directory_iterator it(folder, error);
    if (error)
        return entries;
    if (fs::weakly_canonical(folder, error) != fs::path("/"))
        entries.push_back({"..", true});
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error))
            entries.push_back({name, true});
        else if (entry.is_regular_file(error) && MatchesPattern(name, pattern))
            entries.push_back({name, false});
    }
    return entries;
}
