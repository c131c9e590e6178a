// A tree view of titled nodes, each carrying a number for its owner.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/list_order.h" // TreePlacement

#include <cstdint>
#include <string>

class QTreeWidget;

namespace platform::ui {

struct TreeNode; // opaque: a node of a tree view, valid while its window is open
using TreeItem = TreeNode*;
inline constexpr TreeItem kTreeRoot = nullptr;

class TreeView {
  public:
    explicit TreeView(Control control); // null unless the control is a tree view
    explicit operator bool() const { return tree_ != nullptr; }

    // Returns the new node, or none (nullptr) when the tree is null.
    TreeItem Insert(TreeItem parent, const std::string& title, TreePlacement placement,
                    uint64_t data = 0);
    void Select(TreeItem item); // as the user would: the selection-change handler runs
    TreeItem Selected() const;  // none when nothing is selected
    int ChildCount(TreeItem parent) const;
    TreeItem Child(TreeItem parent, int index) const;

    static std::string Title(TreeItem item);
    static uint64_t Data(TreeItem item);
    static TreeItem Parent(TreeItem item); // kTreeRoot for a top-level node

  private:
    QTreeWidget* tree_ = nullptr;
};

} // namespace platform::ui
