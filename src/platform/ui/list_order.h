// The order of sorted list boxes and tree nodes: letter case ignored, and signs such as the
// brackets of directory entries before digits, digits before letters.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

int CompareListText(std::string_view a, std::string_view b); // UTF-8; <0, 0, >0

// A text's place in that order, made once: keys compare byte by byte as CompareListText compares
// the texts, so a long list is sorted without lowering every character at every comparison.
std::string ListSortKey(std::string_view text); // UTF-8
// The same, added to `keys`; bytes that are not UTF-8 keyed as ReadableText shows them.
void AppendListSortKey(std::string& keys, std::string_view text);

// Where a tree puts a node among its parent's children.
enum class TreePlacement {
    Last,   // after the parent's last child
    Sorted, // before the first child whose title sorts after it
};

} // namespace platform::ui
