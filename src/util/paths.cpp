/*
 * Edits paths as text; the one thing asked of the system is the current directory, which FullPath
 * needs to make a relative path absolute. DirectoryOf goes through FullPath, while the other
 * functions work on the text they are given without making it absolute. JoinPath builds on
 * AddTrailingSeparator and AddDefaultExtension. Symbolic links are not followed, and no path is
 * checked for being there.
 */
#include "util/paths.h"

#include "platform/system.h"

#include <vector>

namespace {

// Makes `path` absolute against the current directory and resolves "." and ".." lexically,
// keeping a trailing separator. ".." at the root stays at the root.
std::string FullPath(const std::string& path) {
    std::string absolute = path;
    if (absolute.empty() || absolute[0] != '/') {
        std::string cwd = platform::CurrentDirectory().value_or("/");
        AddTrailingSeparator(cwd);
        absolute = cwd + absolute;
    }

    std::vector<std::string> parts;
    // The leading '/' is skipped. "/a/../b/" adds a, removes it at "..", adds b and ignores the
    // empty last part, which gives "/b/".
    size_t start = 1;
    while (start <= absolute.size()) {
        size_t end = absolute.find('/', start);
        if (end == std::string::npos)
            end = absolute.size();
        const std::string part = absolute.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }

    std::string full = "/";
    for (size_t i = 0; i < parts.size(); ++i) {
        full += parts[i];
        if (i + 1 < parts.size())
            full += '/';
    }
    // The root is already "/", and a second separator would make it "//".
    if (absolute.back() == '/' && !parts.empty())
        full += '/';
    return full;
}

} // namespace

std::string DirectoryOf(const std::string& path) {
    const std::string full = FullPath(path);
    // The full path begins with '/', so rfind finds one; a path with a trailing separator is its
    // own directory.
    return full.substr(0, full.rfind('/') + 1);
}

std::string FileNameOf(const std::string& path, bool withExtension) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!withExtension) {
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.erase(dot);
    }
    return name;
}

void ChangeDirInPath(std::string& dirPath, const std::string& entry) {
    if (entry.starts_with("..")) {
        size_t searchEnd = dirPath.size();
        // A trailing separator is stepped over, or going up from "/games/zarn2/" would only strip
        // it; the search then finds the one at index 6, leaving "/games".
        if (searchEnd > 0 && dirPath.back() == '/')
            --searchEnd;
        if (searchEnd == 0)
            return; // "/" or empty: nowhere to go up to
        const size_t slash = dirPath.rfind('/', searchEnd - 1);
        if (slash == std::string::npos)
            return;
        // Cutting at the root's separator would leave nothing: the root stays.
        dirPath.erase(slash == 0 ? 1 : slash);
        return;
    }
    AddTrailingSeparator(dirPath);
    dirPath += entry;
}

void AddTrailingSeparator(std::string& path) {
    if (path.empty() || path.back() != '/')
        path += '/';
}

void AddDefaultExtension(std::string& path, const std::string& extension) {
    // The first character is never taken for an extension dot.
    for (size_t i = path.size(); i-- > 1;) {
        // A dot in a directory name is no extension: "/my.dir/map" with ".wad" becomes
        // "/my.dir/map.wad".
        if (path[i] == '/')
            break;
        if (path[i] == '.')
            return;
    }
    path += extension;
}

std::string JoinPath(const std::string& dir, const std::string& name,
                     const std::optional<std::string>& extension) {
    std::string joined = dir;
    AddTrailingSeparator(joined);
    joined += name;
    if (extension)
        AddDefaultExtension(joined, *extension);
    return joined;
}
