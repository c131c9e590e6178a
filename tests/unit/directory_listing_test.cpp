/*
 * Checks name patterns from a table, then lists a real folder holding files, folders, links and a
 * FIFO to see which entries come back and which are marked as folders. The pattern picks among
 * files only; folders are listed whatever they are called. The result is sorted before it is
 * compared, as a directory has no fixed order.
 */
#include "demos/directory_listing.h"
#include "support/test_support.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(DirectoryListing, PatternsIgnoreLetterCase) {
    // A pattern has to cover the whole name. For "abcabd" and "*abd" the star must be tried again
    // further on: "abc" fails at its third letter, and the match starts at offset 3. '[' and '{',
    // like '@' and '`', differ by 0x20 just as letter cases do, so folding by that bit alone would
    // wrongly match them.
    struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"demo1.lmp", "*.lmp", true},
        {"DEMO1.LMP", "*.lmp", true},
        {"demo.lmp.bak", "*.lmp", false},
        {".lmp", "*.lmp", true},
        {"demo1.lm", "*.lmp", false},
        {"a.wad", "?.wad", true},
        {"ab.wad", "?.wad", false},
        {"x", "*", true},
        {"abcabd", "*abd", true},
        {"zarn.wad", "z*n.*", true},
        {"", "*", true},
        {"a", "", false},
        {"[a].lmp", "{A}.LMP", false}, // only letters have another case
        {"@.lmp", "`.lmp", false},
        {"\xc9.lmp", "\xc9.LMP", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(DirectoryListing, DemosAndFoldersWithTheParentExceptAtTheRoot) {
    test::ScratchDir scratch;
    // Names as bytes: a bracket is no folder, and a name that is not UTF-8 stays as it is.
    for (const char* file : {"one.lmp", "TWO.LMP", "notes.txt", "[odd].lmp", "bad\xff.lmp"})
        test::WriteFile(scratch.path() / file, "x");
    fs::create_directory(scratch.path() / "sub");
    fs::create_directory(scratch.path() / "more.lmp"); // a folder, whatever its name
    // Links count as what they lead to; a FIFO or a link that leads nowhere is not listed.
    fs::create_symlink("one.lmp", scratch.path() / "linked.lmp");
    // Link targets are relative, so they resolve from the folder that holds the link.
    fs::create_directory_symlink("sub", scratch.path() / "linked folder");
    fs::create_symlink("missing.lmp", scratch.path() / "dangling.lmp");
    ASSERT_EQ(mkfifo((scratch.path() / "pipe.lmp").c_str(), 0600), 0);
    std::vector<DirectoryEntry> entries = ListDirectory(scratch.dir(), "*.lmp");
    // Strings compare by unsigned byte value, which puts ".." first and capitals before '[' and
    // small letters.
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    EXPECT_EQ(entries, (std::vector<DirectoryEntry>{{"..", true},
                                                    {"TWO.LMP", false},
                                                    {"[odd].lmp", false},
                                                    {"bad\xff.lmp", false},
                                                    {"linked folder", true},
                                                    {"linked.lmp", false},
                                                    {"more.lmp", true},
                                                    {"one.lmp", false},
                                                    {"sub", true}}));

    const std::vector<DirectoryEntry> root = ListDirectory("/", "*.lmp");
    EXPECT_EQ(std::count(root.begin(), root.end(), DirectoryEntry{"..", true}), 0);
    // A folder that does not exist gives an empty list, without even the parent entry.
    EXPECT_TRUE(ListDirectory(scratch.dir() + "missing/", "*.lmp").empty());
}

} // namespace
