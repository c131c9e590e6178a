/*
 * Checks the path helpers, which work on the text of a path; the paths in the tables need not
 * exist. Some return a new string, while ChangeDirInPath, AddTrailingSeparator and
 * AddDefaultExtension change their argument, so those loops work on a copy. JoinPath gives the
 * results expected from adding a separator, the name and a default extension in turn.
 */
#include "support/test_support.h"
#include "util/paths.h"

#include <gtest/gtest.h>

namespace {

// Dots and doubled separators are resolved first, then all after the last separator is cut. So
// "/games/zarn2/.." becomes /games, whose directory is "/", and going up from the root stays
// there.
TEST(DirectoryOf, AbsolutePathsKeepDirectoryAndSeparator) {
    const std::pair<std::string, std::string> cases[] = {
        {"/games/zarn2/zarn2.wad", "/games/zarn2/"},
        {"/games", "/"},
        {"/games/", "/games/"},
        {"/", "/"},
        {"/games/./zarn2/../zarn3/zarn.wad", "/games/zarn3/"},
        {"/../../games/zarn.wad", "/games/"},
        {"//games//zarn2//zarn2.wad", "/games/zarn2/"},
        {"/games/zarn2/..", "/"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(DirectoryOf(path), expected) << path;
}

TEST(DirectoryOf, RelativePathsResolveAgainstTheCurrentDirectory) {
    // Also becomes the current directory, which is why the bare name below resolves to it.
    test::ScratchDir scratch;
    EXPECT_EQ(DirectoryOf("zarn2.wad"), scratch.dir());
    EXPECT_EQ(DirectoryOf("sub/zarn2.wad"), scratch.dir() + "sub/");
    EXPECT_EQ(DirectoryOf("../x"), scratch.path().parent_path().string() + "/");
}

// The extension starts at the last dot of the name, so my.demo.lmp gives my.demo. A dot in a
// folder's name doesn't count, and a path ending in a separator has an empty name.
TEST(FileNameOf, SplitsNameAndExtension) {
    struct Case {
        std::string path;
        std::string bare, withExtension;
    } const cases[] = {
        {"/games/zarn2/zarn2.wad", "zarn2", "zarn2.wad"},
        {"my.demo.lmp", "my.demo", "my.demo.lmp"},
        {"/games.new/demo", "demo", "demo"},
        {"/games/", "", ""},
        {"", "", ""},
        {"zarn2.WAD", "zarn2", "zarn2.WAD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(c.path, false), c.bare) << c.path;
        EXPECT_EQ(FileNameOf(c.path, true), c.withExtension) << c.path;
    }
}

// Going up ignores a trailing separator and returns the parent without one, except for the root,
// which keeps its own. Going down adds a separator only if the path doesn't end in one.
TEST(ChangeDirInPath, WalksUpAndDown) {
    struct Case {
        std::string dir, entry, expected;
    } const cases[] = {
        {"/games/zarn2/", "..", "/games"},
        {"/games", "..", "/"},
        {"/", "..", "/"},
        {"games", "..", "games"}, // no separator: unchanged
        {"", "..", ""},
        {"/", "demos", "/demos"},
        {"/games/", "demos", "/games/demos"},
        {"/games", "demos", "/games/demos"},
        {"/games", "..hidden", "/"},
    };
    for (const Case& c : cases) {
        std::string dir = c.dir;
        ChangeDirInPath(dir, c.entry);
        EXPECT_EQ(dir, c.expected) << c.dir << " + " << c.entry;
    }
}

TEST(AddTrailingSeparator, AppendsOnlyWhenMissing) {
    const std::pair<std::string, std::string> cases[] = {
        {"/games/", "/games/"}, {"/games", "/games/"}, {"", "/"}, {"/", "/"}};
    for (const auto& [path, expected] : cases) {
        std::string p = path;
        AddTrailingSeparator(p);
        EXPECT_EQ(p, expected) << path;
    }
}

// A name that already has a dot after its first character is left alone, whatever follows the dot.
// An empty name still gets the extension, so "/demos/" becomes "/demos/.lmp".
TEST(AddDefaultExtension, OnlyTheFileNameCounts) {
    const std::pair<std::string, std::string> cases[] = {
        {"/games.new/demos/mydemo", "/games.new/demos/mydemo.lmp"},
        {"/demos/mydemo.old", "/demos/mydemo.old"},
        {"/demos/", "/demos/.lmp"},
        {".lmp", ".lmp.lmp"}, // the first character is never the extension dot
        {"", ".lmp"},
        {"mydemo", "mydemo.lmp"},
        {"my.demo", "my.demo"},
    };
    for (const auto& [path, expected] : cases) {
        std::string p = path;
        AddDefaultExtension(p, ".lmp");
        EXPECT_EQ(p, expected) << path;
    }
}

TEST(JoinPath, JoinsWithOneSeparatorAndDefaultExtension) {
    EXPECT_EQ(JoinPath("/games/zarn2", "demo1", ".lmp"), "/games/zarn2/demo1.lmp");
    EXPECT_EQ(JoinPath("/games/zarn2/", "demo1.dem", ".lmp"), "/games/zarn2/demo1.dem");
    // Without the third argument no extension is added.
    EXPECT_EQ(JoinPath("/games/zarn2/", "demo1"), "/games/zarn2/demo1");
    EXPECT_EQ(JoinPath("", "demo1", ".lmp"), "/demo1.lmp");
}

} // namespace
