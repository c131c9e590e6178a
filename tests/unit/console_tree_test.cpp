/*
 * Runs short texts through the code that fills the console tree and compares the nodes that come
 * out. Load gives back the success flag, the messages and an in-memory tree whose nodes stand in
 * the order they were inserted. The number of plus signs on a title line sets a node's depth, and
 * the lines after it become its description, so a node goes in only when the next title or the end
 * is reached. The last tests cover the text shown for a node and the place of a new title among
 * sorted ones.
 */
#include "help/console_tree.h"
#include "support/memory_tree.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using test::InsertedTitles;
using test::Load;
using test::Loaded;

// Parents are given as indexes into the inserted nodes, so "Alpha" with parent 1 belongs to
// "Section". Depths 1 and 2 are appended. At depth 3 the first child, "beta", is appended too, as
// it has no siblings to be sorted among; "Alpha" and "gamma" after it are placed by title.
TEST(FillConsoleTree, ParentsPlacementsAndDescriptions) {
    const Loaded loaded = Load("ignored before the first title\r\n"
                               "+Top\r\n"
                               "++Section\r\n"
                               "Section text\r\n"
                               "+++beta\r\n"
                               "b\r\n"
                               "+++Alpha\r\n"
                               "+++gamma\r\n"
                               "g\r\n"
                               "++Other\r\n"
                               "+Second\r\n"
                               "//");
    EXPECT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.messages.empty());
    using P = TreePlacement;
    const std::vector<ConsoleTreeItem> expected = {
        {std::nullopt, "Top", P::Last, std::nullopt},
        {0, "Section", P::Last, "Section text"},
        {1, "beta", P::Last, "b"},
        {1, "Alpha", P::Sorted, std::nullopt},
        {1, "gamma", P::Sorted, "g"},
        {0, "Other", P::Last, std::nullopt},
        {std::nullopt, "Second", P::Last, std::nullopt},
    };
    // The loop below indexes both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(loaded.tree.nodes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(loaded.tree.nodes[i].item, expected[i]) << "node " << i;
    EXPECT_EQ(loaded.tree.ChildTitles("Section"),
              (std::vector<std::string>{"Alpha", "beta", "gamma"}));
}

// The texts share one expectation besides their own: each loads without a message, even when the
// end line is missing. `firstDescription` is compared for the first node alone.
TEST(FillConsoleTree, LineGrammar) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> titles;
        std::optional<std::string> firstDescription;
    };
    // The strings with a NUL need their length (11 and 9), or they would stop at that byte. The
    // literal is split after "\x7f" because the "D" would otherwise be read as another hex digit.
    // In "x~+B" the "~" breaks the line, so "+B" starts a new one and is a title. The end test
    // passes over the first line: "//" there does not stop "+A" after it, while a leading line
    // break moves the slashes to the second line, where they end the text.
    const std::vector<Case> cases = {
        {"blank lines around a description are dropped, inner ones kept",
         "+A\r\n\r\n\r\nline 1\r\n\r\nline 2\r\n\r\n\r\n+B\r\n//",
         {"A", "B"},
         "line 1\r\n\r\nline 2"},
        {"LF alone works as CR LF does",
         "+A\n\nline 1\n\nline 2\n\n+B\n//",
         {"A", "B"},
         "line 1\n\nline 2"},
        {"title kept as written, spaces included",
         "+  spaced title  \r\nx\r\n//",
         {"  spaced title  "},
         "x"},
        {"an empty title", "+\r\nx\r\n//", {""}, "x"},
        {"every byte outside space..z breaks a line",
         "+A\tB~C\x7f"
         "D{E|F}G\x80H\xffI",
         {"A"},
         "B~C\x7f"
         "D{E|F}G\x80H\xffI"},
        {"a break byte ends a title", "+A|x", {"A"}, "x"},
        {"a break byte can start a title line", "+A\r\nx~+B\r\ny", {"A", "B"}, "x"},
        {"'/' in the first column ends the text", "+A\r\nd\r\n/x\r\n+B\r\n", {"A"}, "d"},
        {"'/' in the second column ends the text", "+A\r\nd\r\nx/y\r\n+B\r\n", {"A"}, "d"},
        {"a title with '/' second ends the text", "+A\r\n+/B\r\n+C", {"A"}, std::nullopt},
        {"'/' further in does not", "+A\r\nab/c\r\n+B\r\n//", {"A", "B"}, "ab/c"},
        {"the first line is not looked at", "//\r\n+A\r\n//", {"A"}, std::nullopt},
        {"a leading break makes an empty first line", "\r\n//\r\n+A", {}, std::nullopt},
        {"no end line: the text's end ends it", "+A\r\nlast", {"A"}, "last"},
        {"no end line after a title", "+A\r\n", {"A"}, std::nullopt},
        {"a NUL byte ends the text", std::string("+A\r\nd\0e\r\n+B", 11), {"A"}, "d"},
        {"a NUL byte inside a title", std::string("+Ab\0c\r\n+B", 9), {"Ab"}, std::nullopt},
        {"nothing at all", "", {}, std::nullopt},
        {"only text before the end", "words\r\n//", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.text);
        EXPECT_TRUE(loaded.ok);
        EXPECT_TRUE(loaded.messages.empty());
        EXPECT_EQ(InsertedTitles(loaded.tree), c.titles);
        // Some cases insert nothing, and then there is no first node to look at.
        if (!loaded.tree.nodes.empty()) {
            EXPECT_EQ(loaded.tree.nodes[0].item.description, c.firstDescription);
        }
    }
}

TEST(FillConsoleTree, DepthJumpsTakeTheMostRecentShallowerNode) {
    // A text may begin below the top level: "first" has two plus signs but nothing above it, so it
    // becomes a root.
    const Loaded loaded = Load("++first\r\n"
                               "+A\r\n"
                               "+++deep\r\n"
                               "+B\r\n"
                               "++++four\r\n"
                               "++C\r\n"
                               "+++under C\r\n"
                               "//");
    EXPECT_TRUE(loaded.ok);
    // "deep" takes "first", the latest depth-2 node, and "four" takes "deep", though depth-1
    // nodes came between.
    const std::vector<std::optional<size_t>> parents = {
        std::nullopt, std::nullopt, 0, std::nullopt, 2, 3, 5};
    // A parent is the latest node of the depth above, and a new shallower title does not clear the
    // deeper ones. "C" takes "B" (3), the latest of depth 1, and "under C" takes "C" (5) rather
    // than "first" (0), as "C" has replaced it at depth 2.
    ASSERT_EQ(loaded.tree.nodes.size(), parents.size());
    for (size_t i = 0; i < parents.size(); ++i)
        EXPECT_EQ(loaded.tree.nodes[i].item.parent, parents[i]) << "node " << i;

    // With no node of depth d - 1 yet, the nearest shallower one is the parent.
    const Loaded jump = Load("+A\r\n++++four\r\n++B\r\n++++four again\r\n//");
    ASSERT_EQ(jump.tree.nodes.size(), 4u);
    EXPECT_EQ(jump.tree.nodes[1].item.parent, 0u);
    // "four again" goes under "B" (2) and not "A" (0): both are shallower, and depth 2 is the
    // nearer to 4.
    EXPECT_EQ(jump.tree.nodes[3].item.parent, 2u);
}

TEST(FillConsoleTree, FivePlusSignsStopBeforeThePendingNode) {
    const Loaded loaded = Load("+A\r\na\r\n+B\r\nb\r\n+++++too deep\r\n+C\r\n//");
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.messages, std::vector<std::string>{kTreeTooDeepMessage});
    // "B" is still waiting for its end when the bad line stops the load, so it is lost together
    // with the "C" behind it.
    EXPECT_EQ(InsertedTitles(loaded.tree), std::vector<std::string>{"A"});
}

TEST(FillConsoleTree, ARefusedNodeStopsWithItsMessage) {
    const std::string text = "+A\r\n+B\r\n+C\r\n//";
    for (size_t refuseAt : {0, 1, 2}) {
        SCOPED_TRACE(refuseAt);
        // The second argument is the number of the insertion that the tree refuses, counted from
        // 0. With 1, "A" goes in, "B" is refused and "C" is not added, which leaves one node. What
        // went in before the refusal stays.
        const Loaded loaded = Load(text, refuseAt);
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.messages, std::vector<std::string>{kTreeRefusedMessage});
        EXPECT_EQ(loaded.tree.nodes.size(), refuseAt);
    }
}

// The fallback title is cut to 254 characters, so one of 300 comes back 46 shorter.
TEST(ConsoleDescriptionText, DescriptionElseTheTitleAsTheTreeGivesIt) {
    EXPECT_EQ(ConsoleDescriptionText("god", std::string("Makes you unhurtable.")),
              "Makes you unhurtable.");
    EXPECT_EQ(ConsoleDescriptionText("Console commands", std::nullopt), "Console commands");
    EXPECT_EQ(ConsoleDescriptionText(std::string(300, 't'), std::nullopt), std::string(254, 't'));
}

// The children must already be in sorted order. "cls" goes after "alias" and before "Echo", so 1;
// "ECHO" equals "Echo" without regard to case and goes behind it, so 2. Plain byte order would not
// do: "_" is above "2" in ASCII, yet "_wait" has to come before "2d".
TEST(SortedInsertIndex, BeforeTheFirstThatSortsAfterIgnoringCase) {
    const std::vector<std::string> children = {"alias", "Echo", "exec", "wait"};
    EXPECT_EQ(SortedInsertIndex(children, "cls"), 1u);
    EXPECT_EQ(SortedInsertIndex(children, "ECHO"), 2u); // equal titles go after
    EXPECT_EQ(SortedInsertIndex(children, "zz"), 4u);
    EXPECT_EQ(SortedInsertIndex(children, "Alia"), 0u); // a prefix sorts first
    EXPECT_EQ(SortedInsertIndex({}, "x"), 0u);
    // The order of the tree control: signs before digits, digits before letters.
    EXPECT_EQ(SortedInsertIndex({"2d", "alias"}, "_wait"), 0u);
    EXPECT_EQ(SortedInsertIndex({"2d", "alias"}, "3d"), 1u);
}

} // namespace
