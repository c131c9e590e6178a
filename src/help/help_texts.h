// The two texts built into the launcher: the readme and the console reference.
#pragma once

#include <optional>
#include <string>

inline constexpr int kReadmeTextResource = 126;
inline constexpr int kConsoleTextResource = 137;

// The bytes of text resource `number`, or none after ReportLastError with "FindResource FAILED"
// (no such resource) or "LoadResource FAILED" (it cannot be read).
std::optional<std::string> LoadHelpText(int number);

// The console reference text, or none after its message; an empty text is refused with
// "LoadConsoleTree(): SizeofResource FAILED".
std::optional<std::string> LoadConsoleText();
