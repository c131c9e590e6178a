// The names of the launcher's own temporary files: hidden, and with a fixed ending, so that no
// name a user gives a file (`launcher.cfg.backup`, `launcher.cfg.notes1`) is ever taken for one.
#pragma once

#include <cctype>
#include <string>

namespace platform::internal {

inline constexpr const char kTemporaryEnd[] = ".zvl-tmp";
inline constexpr int kTemporaryEndLength = sizeof kTemporaryEnd - 1;

// The mkstemps pattern of a temporary file for the file at `path`, beside it:
// `.name.XXXXXX.zvl-tmp`.
inline std::string TemporaryPattern(const std::string& path) {
    const size_t name = path.rfind('/') + 1; // 0 when there is no folder part
    return path.substr(0, name) + "." + path.substr(name) + ".XXXXXX" + kTemporaryEnd;
}

// True when `entry` is a name TemporaryPattern gives for the file `name`.
inline bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string begin = "." + name + ".";
    if (entry.size() != begin.size() + 6 + kTemporaryEndLength || !entry.starts_with(begin) ||
        !entry.ends_with(kTemporaryEnd))
        return false;
    for (size_t i = begin.size(); i < begin.size() + 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return false;
    return true;
}

} // namespace platform::internal
