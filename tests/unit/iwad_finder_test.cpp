/*
 * Builds small WAD trees in a scratch folder, points the environment variables that the finder
 * reads at them, and checks which folders are searched, which files come back and in what order.
 * The Iwad helper writes each file and returns its path, so the tests compare whole lists of paths
 * instead of counts. Results come in search order: the launcher's own folder, the home data
 * folder, then the shared ones as listed. The last part hands found files to FillEmptySlots, which
 * changes the slots in place and returns how many it filled.
 */
#include "launch/iwad_finder.h"
#include "support/fifo.h"
#include "support/scoped_environment.h"
#include "support/test_support.h"
#include "support/wad_files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Scratch data folders in place of the machine's: a home one, two shared ones and the
// launcher's own.
class IwadFinderTest : public testing::Test {
  protected:
    // Runs afresh for each test, since googletest makes a new fixture every time. A test that
    // needs other values sets them again in its body before it calls the finder.
    IwadFinderTest() {
        env.Set("HOME", (root / "home").string());
        env.Set("XDG_DATA_HOME", (root / "data home").string());
        // The list is split at colons and its order is the search order, so shared 1 comes before
        // shared 2. The spaces in the names must survive the split.
        env.Set("XDG_DATA_DIRS", (root / "shared 1").string() + ":" + (root / "shared 2").string());
        env.Set(kIwadDirVariable, (root / "own").string());
    }

    // Writes a one-map WAD below root, making its folders first, and returns the full path in the
    // form the finder is expected to report. With "PWAD" as magic the file has a .wad name but
    // must not count as an IWAD.
    std::string Iwad(const fs::path& relative, const std::string& magic = "IWAD") {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        test::WriteFile(path, test::WadBytes(magic, test::MapLumps({"MAP01"})));
        return path.string();
    }

    test::ScratchDir scratch;
    // Initialized from scratch, so it has to stay declared after it.
    const fs::path root = scratch.path();
    test::ScopedEnvironment env;
};

// The b game folder is made before the a game one, yet a is expected first: the order comes from
// the names, not from creation. ZARN.WAD and the name with an umlaut show that the extension
// matches in either case and that other characters pass through unchanged.
TEST_F(IwadFinderTest, IwadsOfTheOwnFolderThenOfEachGamesFolderInOrder) {
    const std::string own = Iwad("own/zarn2.wad");
    const std::string homeB = Iwad("data home/games/b game/ZARN.WAD");
    const std::string homeA = Iwad("data home/games/a game/zärn plus.wad");
    const std::string shared = Iwad("shared 2/games/zarn/tnt.wad");
    Iwad("data home/games/a game/add-on.wad", "PWAD");
    test::WriteFile(root / "data home/games/a game/readme.txt",
                    "Read me first: IWAD files go here");
    Iwad("data home/games/loose.wad");           // not in a games/*/ folder
    Iwad("data home/games/a game/deeper/x.wad"); // nor below one
    // A directory with a .wad name. Its parent is still listed as a search folder, but it adds
    // neither a found file nor a skipped one.
    fs::create_directories(root / "shared 1/games/empty/folder.wad");
    EXPECT_EQ(
        IwadSearchFolders(),
        (Names{(root / "own").string(), (root / "data home/games/a game").string(),
               (root / "data home/games/b game").string(), (root / "shared 1/games/empty").string(),
               (root / "shared 2/games/zarn").string()}));
    const FoundIwads found = FindInstalledIwads();
    EXPECT_EQ(found.files, (Names{own, homeA, homeB, shared}));
    // The PWAD and the text file are passed over silently; skipped is kept for IWADs that were
    // found but can't be used.
    EXPECT_TRUE(found.skipped.empty());
}

// launcher.cfg keeps a value on one line: a slot given such a path would name another file.
TEST_F(IwadFinderTest, PathsHoldingALineBreakAreLeftOutAndNoted) {
    const std::string before = Iwad("own/a.wad");
    const std::string lf = Iwad("own/b\n.wad");
    // Here the break is in the folder's name, so both files in it are skipped, although their own
    // names are plain.
    const std::string cr = Iwad("data home/games/two\rlines/zarn.wad");
    const std::string after = Iwad("data home/games/two\rlines/zarn2.wad");
    Iwad("own/c\n.wad", "PWAD"); // no IWAD at all
    const FoundIwads found = FindInstalledIwads();
    EXPECT_EQ(found.files, Names{before});
    EXPECT_EQ(found.skipped, (Names{lf, cr, after}));
}

TEST_F(IwadFinderTest, DefaultsAndFoldersThatCannotBeUsed) {
    const std::string home = Iwad("home/.local/share/games/zarn/zarn2.wad");
    // An empty value counts as unset, so the home data folder becomes .local/share below HOME.
    // That folder is also the second entry of XDG_DATA_DIRS, which sets up the duplicate.
    env.Set("XDG_DATA_HOME", "");
    env.Set("XDG_DATA_DIRS", "relative/share:" + (root / "home/.local/share").string());
    env.Set(kIwadDirVariable, (root / "missing").string());
    Iwad("relative/share/games/zarn/zarn.wad"); // only absolute folders count
    // The home default and the same folder again among the shared ones: the file comes once.
    EXPECT_EQ(FindInstalledIwads().files, Names{home});

    // Without these variables only the system's default shared folders remain. What they hold
    // depends on the machine, so just the prefixes are checked, and an empty list passes too.
    env.Set("HOME", std::nullopt);
    env.Set("XDG_DATA_DIRS", std::nullopt);
    for (const std::string& folder : IwadSearchFolders())
        EXPECT_TRUE(folder.starts_with("/usr/local/share/games/") ||
                    folder.starts_with("/usr/share/games/"))
            << folder;
}

// A file reached through a link comes once, by the first path found; a FIFO is never opened
// (that would wait for a writer), and a slot naming a file by another path keeps it out.
TEST_F(IwadFinderTest, EachFileComesOnceAndOnlyRegularFilesAreOpened) {
    const std::string real = Iwad("data home/games/zarn/zarn2.wad");
    const std::string other = Iwad("shared 1/games/zarn/tnt.wad");
    fs::create_directories(root / "own/folder.wad");
    // The own folder is searched first, so the file is reported as own/link.wad and its real path,
    // met later, is dropped. In the same way tnt.wad is reported below shared 1 and not again
    // through the linked folder in shared 2.
    fs::create_symlink(real, root / "own/link.wad");
    fs::create_directories(root / "shared 2/games");
    fs::create_directory_symlink(root / "shared 1/games/zarn", root / "shared 2/games/zarn");
    test::Fifo fifo(root / "own/fifo.wad");
    const FoundIwads found = FindInstalledIwads();
    EXPECT_TRUE(fifo.Done()) << "the FIFO was opened";
    EXPECT_EQ(found.files, (Names{(root / "own/link.wad").string(), other}));

    // The first slot holds the real path while the found list holds the link. Comparing strings
    // would put the same file in a second slot; instead only tnt.wad is added and the last slot
    // stays empty.
    Names slots{real, "", ""};
    EXPECT_EQ(FillEmptySlots(slots, found.files), 1);
    EXPECT_EQ(slots, (Names{real, other, ""}));
}

// These paths don't exist on disk, so the slots have to be matched without the files being there.
// A slot of spaces alone counts as empty and is overwritten, but " x" counts as taken. In the
// second case /a.wad is already named, so /b.wad and /c.wad go to the first and third slots and
// the fourth stays empty.
TEST(IwadFinder, FillsOnlyTheEmptySlotsWithFilesNoSlotNames) {
    const struct Case {
        const char* name;
        Names slots;
        Names found;
        Names after;
        int filled;
    } cases[] = {
        {"in slot order",
         {"", "/set.wad", "", ""},
         {"/a.wad", "/b.wad"},
         {"/a.wad", "/set.wad", "/b.wad", ""},
         2},
        {"a file a slot names is left out",
         {"", "/a.wad", "  ", ""},
         {"/a.wad", "/b.wad", "/c.wad"},
         {"/b.wad", "/a.wad", "/c.wad", ""},
         2},
        {"more found than room",
         {"/s.wad", "", "/t.wad", "/u.wad"},
         {"/a.wad", "/b.wad"},
         {"/s.wad", "/a.wad", "/t.wad", "/u.wad"},
         1},
        {"nothing found", {"", "", "", ""}, {}, {"", "", "", ""}, 0},
        {"no empty slot",
         {"/s.wad", "/t.wad", " x", "/u.wad"},
         {"/a.wad"},
         {"/s.wad", "/t.wad", " x", "/u.wad"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because FillEmptySlots writes into the vector it is given and the table is
        // const.
        Names slots = c.slots;
        EXPECT_EQ(FillEmptySlots(slots, c.found), c.filled);
        EXPECT_EQ(slots, c.after);
    }
}

} // namespace
