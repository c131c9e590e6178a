// Files built into the program: the help texts by resource number, and the shortcut icon.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The bytes of the built-in file `name` (such as "help/shortcut_icon.png"); none with errno set
// when there is no such file or it cannot be read.
std::optional<std::string> ResourceFile(const std::string& name);

// True when text resource `number` exists; false with errno set to ENOENT otherwise.
bool HasTextResource(int number);

// The bytes of text resource `number`; none with errno set when it is missing or unreadable.
std::optional<std::string> TextResource(int number);

} // namespace platform
