// Operating-system services: current directory and whole-file replacement.
// Every function leaves errno set when it fails, for ReportLastError.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The current working directory, or none when it cannot be read.
std::optional<std::string> CurrentDirectory();

// Makes `path` the current directory; false on failure.
bool SetCurrentDirectory(const std::string& path);

// Replaces the file at `path` with `content` so that a reader sees either the old file or the
// whole new one: the content goes to a temporary file beside it, is flushed to disk, and is
// renamed over the old file. On any failure the old file is left as it was and false returned.
bool ReplaceFile(const std::string& path, const std::string& content);

// Test seam: while set, ReplaceFile fails with this errno after writing `afterBytes` bytes of the
// temporary file, as a full disk would. Clear it with FailWritesAfter(std::nullopt).
void FailWritesAfter(std::optional<size_t> afterBytes, int error = 28 /* ENOSPC */);

} // namespace platform
