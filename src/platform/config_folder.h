// The user's folder for program settings.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; without a trailing '/'.
std::string ConfigHome();

} // namespace platform
