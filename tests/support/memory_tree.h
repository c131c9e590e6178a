// A commands tree in memory for the tests, and loading a text into it.
#pragma once

#include "help/console_tree.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A tree that places its nodes as the real control does, and can refuse one.
class MemoryTree : public ConsoleTreeSink {
  public:
    // Children are indices into `nodes` rather than pointers, because the vector moves its nodes
    // when it grows.
    struct Node {
        ConsoleTreeItem item;
        std::vector<size_t> children; // shown order
    };

    // A node's position here is the number later items give as their parent, so nodes are only
    // ever appended.
    std::vector<Node> nodes;   // insertion order
    std::vector<size_t> roots; // shown order
    // The number of nodes already held when Insert starts to refuse: 0 refuses the first item. A
    // refused item adds nothing, so every later one is refused too.
    std::optional<size_t> refuseAt;

    bool Insert(const ConsoleTreeItem& item) override {
        if (refuseAt && nodes.size() == *refuseAt)
            return false;
        EXPECT_TRUE(!item.parent || *item.parent < nodes.size());
        std::vector<size_t>& siblings = item.parent ? nodes[*item.parent].children : roots;
        // The default is the end of the siblings; only Sorted items get a place worked out from
        // the titles already there.
        size_t at = siblings.size();
        if (item.placement == TreePlacement::Sorted)
            at = SortedInsertIndex(Titles(siblings), item.title);
        // This has to come before the push_back: `siblings` may lie inside `nodes`, whose growth
        // would leave the reference dangling, and nodes.size() is still the new node's index.
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), nodes.size());
        nodes.push_back({item, {}});
        return true;
    }

    std::vector<std::string> Titles(const std::vector<size_t>& indices) const {
        std::vector<std::string> titles;
        for (size_t i : indices)
            titles.push_back(nodes[i].item.title);
        return titles;
    }
    std::vector<std::string> RootTitles() const { return Titles(roots); }
    std::vector<std::string> ChildTitles(const std::string& title) const {
        return Titles(Find(title).children);
    }
    // With duplicate titles the one inserted first wins. An unknown title fails the test but still
    // yields an empty node, static so that the reference stays valid.
    const Node& Find(const std::string& title) const {
        for (const Node& node : nodes) {
            if (node.item.title == title)
                return node;
        }
        ADD_FAILURE() << "no node " << title;
        static const Node none;
        return none;
    }
    // What the description pane shows when the node is selected.
    std::string Pane(const std::string& title) const {
        const Node& node = Find(title);
        return ConsoleDescriptionText(node.item.title, node.item.description);
    }
};

struct Loaded {
    MemoryTree tree;
    bool ok = false;
    std::vector<std::string> messages;
};

// Fills a fresh tree from `text` and checks the reporting on the way: each message must come back
// in `told` with the Error icon, and none may appear as a box.
inline Loaded Load(std::string_view text, std::optional<size_t> refuseAt = std::nullopt) {
    Loaded loaded;
    loaded.tree.refuseAt = refuseAt;
    // Made before the tree is filled, so that a message box raised meanwhile is caught here and
    // fails the check below.
    test::MessageRecorder boxes;
    platform::Messages told;
    loaded.ok = FillConsoleTree(text, loaded.tree, told);
    for (const platform::Message& message : told) {
        loaded.messages.push_back(message.text);
        EXPECT_EQ(message.icon, platform::MessageIcon::Error);
    }
    EXPECT_TRUE(boxes.messages.empty()) << "the dialog shows them";
    return loaded;
}

// Titles in the order the items arrived, whatever their depth, where RootTitles and ChildTitles
// give the shown order.
inline std::vector<std::string> InsertedTitles(const MemoryTree& tree) {
    std::vector<std::string> titles;
    for (const MemoryTree::Node& node : tree.nodes)
        titles.push_back(node.item.title);
    return titles;
}

} // namespace test
