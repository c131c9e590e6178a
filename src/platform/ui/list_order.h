// The order of sorted list boxes and tree nodes: letter case ignored, and signs such as the
// brackets of directory entries before digits, digits before letters.
#pragma once

#include <string_view>

namespace platform::ui {

int CompareListText(std::string_view a, std::string_view b); // UTF-8; <0, 0, >0

// Where a tree puts a node among its parent's children.
enum class TreePlacement {
    Last,   // after the parent's last child
    Sorted, // before the first child whose title sorts after it
};

} // namespace platform::ui
