// The few lines of text that sum up a demo: its header and its extra information.
#pragma once

#include "platform/message_box.h"

#include <optional>
#include <string>

// The summary of the demo at `path`, lines ended by "\r\n"; none when the file cannot be opened
// or is shorter than its 42-byte header, with its message added to `messages`. Reads the header,
// the chunk trailers and the bounded tail where another engine's footer would end: the cost does
// not grow with the demo.
std::optional<std::string> BuildDemoSummary(const std::string& path, platform::Messages& messages);
