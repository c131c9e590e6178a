// The two texts built into the launcher: the readme and the console reference.
#pragma once

#include "platform/message_box.h"

#include <optional>
#include <string>

inline constexpr int kReadmeTextResource = 126;
inline constexpr int kConsoleTextResource = 137;

// The bytes of text resource `number`, or none with "FindResource FAILED" (no such resource) or
// "LoadResource FAILED" (it cannot be read) and the system's reason added to `messages`.
std::optional<std::string> LoadHelpText(int number, platform::Messages& messages);

// The console reference text, or none with its messages; an empty text is refused with
// "LoadConsoleTree(): SizeofResource FAILED".
std::optional<std::string> LoadConsoleText(platform::Messages& messages);
