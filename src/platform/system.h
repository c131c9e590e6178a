// Operating-system services: current directory, files, folders and whole-file replacement.
// Every function leaves errno set when it fails, for ReportLastError.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The current working directory, or none when it cannot be read.
std::optional<std::string> CurrentDirectory();

// Makes `path` the current directory; false on failure.
bool SetCurrentDirectory(const std::string& path);

// True when something exists at `path`: a file, a directory, even a link that leads nowhere.
bool FileExists(const std::string& path);

// True when `path` is a regular file (after links) that may be executed.
bool IsExecutableFile(const std::string& path);

// True when both paths exist and name the same file, however they are spelt.
bool SameFile(const std::string& a, const std::string& b);

// Deletes the file (not a directory) at `path`; false on failure.
bool DeleteFile(const std::string& path);

// Renames `from` to `to`; fails with EEXIST, replacing nothing, when `to` exists.
bool RenameFileNoReplace(const std::string& from, const std::string& to);

// Replaces the file at `path` with `content` so that a reader sees either the old file or the
// whole new one: the content goes to a temporary file beside it, is flushed to disk, and is
// renamed over the old file. On any failure the old file is left as it was and false returned.
// The file has the permissions a new file gets, or `mode` less the umask when that is given.
bool ReplaceFile(const std::string& path, const std::string& content,
                 std::optional<unsigned> mode = std::nullopt);

// Test seam: while set, ReplaceFile fails with this errno after writing `afterBytes` bytes of the
// temporary file, as a full disk would. Clear it with FailWritesAfter(std::nullopt).
void FailWritesAfter(std::optional<size_t> afterBytes, int error = 28 /* ENOSPC */);

// True when a file can be made in folder `dir`, found by making one there and removing it again,
// as permission bits alone do not tell (root writes anywhere, a read-only mount refuses all).
bool CanCreateFilesIn(const std::string& dir);

// Makes folder `path` and every missing folder above it; true when it is a folder afterwards.
bool MakeDirectories(const std::string& path);

// The user's folder for program data: $XDG_DATA_HOME, or ~/.local/share when that is not set to
// an absolute path; none when not even the home folder is known.
std::optional<std::string> UserDataFolder();

// Test seam: while set, `folder` and every folder below it act as a read-only mount:
// CanCreateFilesIn and MakeDirectories fail there with EROFS. Clear it with std::nullopt.
void SimulateReadOnlyFolder(std::optional<std::string> folder);

} // namespace platform
