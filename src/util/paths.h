// Splitting, joining and walking POSIX paths. '/' is the only separator; the root "/" plays the
// part of a drive's root. Results are whole values: no path is cut to a fixed length.
#pragma once

#include <optional>
#include <string>

// The directory of the full form of `path` (made absolute against the current directory, "." and
// ".." resolved), ending with '/'. "/games/zarn2/zarn2.wad" gives "/games/zarn2/".
std::string DirectoryOf(const std::string& path);

// The file name of `path` without its directory; with its extension (from the last dot of the
// name) when `withExtension` is true.
std::string FileNameOf(const std::string& path, bool withExtension);

// Walks the directory path in place: up one level when `entry` begins with "..", else down into
// `entry`. Up from "/games" gives "/"; up from "/" stays "/".
void ChangeDirInPath(std::string& dirPath, const std::string& entry);

// Appends '/' unless the path already ends with one; an empty path becomes "/".
void AddTrailingSeparator(std::string& path);

// Appends `extension` (given with its dot) when the file name at the end of `path` has none.
void AddDefaultExtension(std::string& path, const std::string& extension);

// `dir`, a separator, `name`, and the default extension when one is given.
std::string JoinPath(const std::string& dir, const std::string& name,
                     const std::optional<std::string>& extension = std::nullopt);
