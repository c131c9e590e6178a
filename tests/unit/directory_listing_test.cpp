#include "demos/directory_listing.h"
#include "support/test_support.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(DirectoryListing, PatternsIgnoreLetterCase) {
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(DirectoryListing, DemosAndFoldersWithTheParentExceptAtTheRoot) {
    test::ScratchDir scratch;
    for (const char* file : {"one.lmp", "TWO.LMP", "notes.txt"})
        test::WriteFile(scratch.path() / file, "x");
    fs::create_directory(scratch.path() / "sub");
    fs::create_directory(scratch.path() / "more.lmp"); // a folder, whatever its name
    std::vector<std::string> entries = ListDirectory(scratch.dir(), "*.lmp");
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{"TWO.LMP", "[..]", "[more.lmp]", "[sub]", "one.lmp"}));

    const std::vector<std::string> root = ListDirectory("/", "*.lmp");
    EXPECT_EQ(std::count(root.begin(), root.end(), "[..]"), 0);
    EXPECT_TRUE(ListDirectory(scratch.dir() + "missing/", "*.lmp").empty());
}

} // namespace
