// Picking one existing file with the open-file dialog.
#pragma once

#include "util/translatable.h"

#include <optional>
#include <string>

namespace platform::ui {
class Form;
}

// Filters in the form "description|pattern||". Engines here have no suffix of their own: the
// program picker lists the files that can be run. BrowseForFile translates them.
inline constexpr const char* kProgramFilter = ZVL_TRANSLATABLE("FileDialogs", "Program files|*||");
inline constexpr const char* kWadFilter =
    ZVL_TRANSLATABLE("FileDialogs", "WAD files (*.wad)|*.wad||");

// The dialog opens on `path` (its folder, with its file name preselected). Returns the chosen
// file's full path, or none when the user cancels or the path is longer than the 259
// characters a path field takes from it. With `executablesOnly`, a chosen file that cannot be
// run is refused, and the user told so.
std::optional<std::string> BrowseForFile(platform::ui::Form* owner, const std::string& path,
                                         const std::string& filter, bool executablesOnly = false);
