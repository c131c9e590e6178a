// The user's folders for program settings and program data.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; without a trailing '/'.
std::string ConfigHome();

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; without a trailing '/'.
std::string DataHome();

} // namespace platform
