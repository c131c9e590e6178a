// The console reference text and the commands tree built from it.
//
// Bytes 0x20..0x7A are text; every other byte (CR, LF, TAB, '{' '|' '}' '~', DEL, 0x80..0xFF) is a
// break byte, and a line is a run of text bytes. A line starting with one to four '+' is a title
// of that depth; the lines up to the next title are its description, kept from the first byte of
// its first line to the last byte of its last line with the break bytes between them. A line after
// the first whose first or second byte is '/' ends the text, and so do a NUL byte and the end of
// the bytes.
#pragma once

#include "platform/message_box.h"
#include "platform/ui/list_order.h"
#include "util/translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kTreeTooDeepMessage =
    ZVL_TRANSLATABLE("Messages", "DEBUG: tree branch too deep");
inline constexpr const char* kTreeRefusedMessage =
    ZVL_TRANSLATABLE("Messages", "tree->InsertItem FAILED");

// The commands tree places its nodes as every tree of the program does.
using platform::ui::TreePlacement;

struct ConsoleTreeItem {
    std::optional<size_t> parent; // index of an earlier item, in insertion order; none: top level
    std::string title;
    TreePlacement placement = TreePlacement::Last;
    std::optional<std::string> description; // the node keeps it; none when it has none
    bool operator==(const ConsoleTreeItem&) const = default;
};

// The tree the text is loaded into.
class ConsoleTreeSink {
  public:
    virtual ~ConsoleTreeSink() = default;
    // Adds the item as the next node; false when the tree refuses it.
    virtual bool Insert(const ConsoleTreeItem& item) = 0;
};

// Parses `text` and inserts its nodes into `tree`, each when the next title line or the end is
// reached. True when the text was read to its end. On a title with five or more '+' or a refused
// node it stops, adds its error to `messages` ("DEBUG: tree branch too deep", "tree->InsertItem
// FAILED") and returns false; the nodes inserted before stay in the tree.
bool FillConsoleTree(std::string_view text, ConsoleTreeSink& tree, platform::Messages& messages);

// Where a Sorted node titled `title` goes among children with these titles, in the order of
// the program's sorted lists and trees.
size_t SortedInsertIndex(const std::vector<std::string>& childTitles, std::string_view title);

// What the description pane shows for the selected node: its description, or else its title as
// the tree hands it back (at most 254 characters).
std::string ConsoleDescriptionText(std::string_view title,
                                   const std::optional<std::string>& description);
