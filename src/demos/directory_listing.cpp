/*
 * Lists a folder for display: the parent entry first, then subfolders and matching regular files
 * in the order the platform gives them. ListDirectory applies MatchesPattern to files only, so
 * folders stay reachable whatever the pattern.
 */
#include "demos/directory_listing.h"

#include "platform/system.h"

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
    // ASCII letters fold as ASCII whatever the locale; a call per byte would cost more than
    // the listing of a large folder.
    auto same = [](char a, char b) {
        const auto x = static_cast<unsigned char>(a);
        const auto y = static_cast<unsigned char>(b);
        if (x < 0x80 && y < 0x80) {
            const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            return lower(x) == lower(y);
        }
        return std::tolower(x) == std::tolower(y);
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; each later mismatch comes back here and lets it
            // take one more character. With "*.lmp" and "a.lmp.lmp", the first ".lmp" matches but
            // text remains, so the star grows until it covers "a.lmp" and the second one ends the
            // name.
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" accepts "a"; any other leftover means the name was
    // too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<DirectoryEntry> ListDirectory(const std::string& directory,
                                          const std::string& pattern) {
    std::vector<DirectoryEntry> entries;
    std::optional<std::vector<platform::FolderEntry>> listed = platform::ListFolder(directory);
    if (!listed)
        return entries;
    std::error_code error;
    const fs::path folder = directory.empty() ? fs::path(".") : fs::path(directory);
    // The path is resolved first, so "/tmp/.." counts as the root. If resolving fails, the result
    // is an empty path and ".." is still offered.
    if (fs::weakly_canonical(folder, error) != fs::path("/"))
        entries.push_back({"..", true});
    entries.reserve(listed->size() + 1);
    for (platform::FolderEntry& entry : *listed) {
        // Entries that are neither folders nor regular files, such as sockets, are left out.
        if (entry.folder)
            entries.push_back({std::move(entry.name), true});
        else if (entry.regular && MatchesPattern(entry.name, pattern))
            entries.push_back({std::move(entry.name), false});
    }
    return entries;
}
