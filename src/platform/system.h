// Operating-system services: current directory, files and whole-file replacement.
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

} // namespace platform
