/*
 * Checks how the four IWAD slots in the settings lead to a game type and its list of maps. The
 * selected slot gives a path; the file name in it, and for some names the file's size, decide the
 * game type, which in turn decides the map names. Slots can also be searched by file name. A bad
 * selection falls back to the first slot, and the messages about it are returned to the caller
 * instead of being shown.
 */
#include "launch/game_slots.h"
#include "settings/settings.h"
#include "support/fifo.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class GameSlotsTest : public ::testing::Test {
  protected:
    // `myzarn2.wad` ends in the name of the slot before it, so a search that compares only the
    // ends of paths would be caught. The last slot is empty on purpose.
    GameSlotsTest() {
        settings.gamedir1 = "/games/zarn/zarn.wad";
        settings.gamedir2 = "/games/zarn2/zarn2.wad";
        settings.gamedir3 = "/games/extra/myzarn2.wad";
        settings.gamedir4 = "";
    }

    // An IWAD file of `size` bytes (sparse) in the scratch folder, selected in slot 0.
    void SelectIwad(const std::string& name, std::uintmax_t size) {
        const fs::path path = scratch.path() / name;
        test::WriteFile(path, "");
        fs::resize_file(path, size);
        // The selection counts from 0 but the fields from 1, so slot 0 is `gamedir1`.
        settings.gamedir1 = path.string();
        settings.gamedir = 0;
    }

    Settings settings = DefaultSettings();
    test::ScratchDir scratch;
    test::MessageRecorder messages;
};

TEST_F(GameSlotsTest, CurrentIwadPathOfTheSelectedSlot) {
    for (int slot = 0; slot < 4; ++slot) {
        settings.gamedir = slot;
        const std::string expected[] = {settings.gamedir1, settings.gamedir2, settings.gamedir3,
                                        settings.gamedir4};
        EXPECT_EQ(CurrentIwadPath(settings), expected[slot]);
        EXPECT_TRUE(SlotSelectionMessages(settings).empty());
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameSlotsTest, OutOfRangeSelectionReportsEveryTimeAndUsesSlotZero) {
    // The nearest values outside the valid range of 0 to 3, one on each side.
    for (int bad : {4, -1}) {
        settings.gamedir = bad;
        EXPECT_EQ(SlotSelectionMessages(settings),
                  (platform::Messages{{"Invalid 'cfg_gamedir'", platform::MessageIcon::Error}}));
        EXPECT_EQ(CurrentIwadPath(settings), "/games/zarn/zarn.wad");
        // Falling back to the first slot does not correct the setting, which is why the message
        // comes again on the next call.
        EXPECT_EQ(settings.gamedir, bad);
    }
    EXPECT_TRUE(messages.messages.empty()) << "the dialogs show it";
}

TEST_F(GameSlotsTest, FindIwadSlotMatchesTheWholeFileNameInAnyCase) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"zarn2.wad", "/games/zarn2/zarn2.wad"}, // not myzarn2.wad: the whole name counts
        {"ZARN2.WAD", "/games/zarn2/zarn2.wad"},
        {"myzarn2.wad", "/games/extra/myzarn2.wad"},
        {"zarn.wad", "/games/zarn/zarn.wad"},
        {"zarn2", std::nullopt}, // the extension takes part
        {"", std::nullopt},      // names no IWAD
        {std::string(40, 'z'), std::nullopt},
        {"2.wad", std::nullopt}, // the end of a name is no match
        {"wad", std::nullopt},
        {"zarn2/zarn2.wad", std::nullopt}, // a file name, not a path
        {"MyZarn2.Wad", "/games/extra/myzarn2.wad"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(FindIwadSlot(settings, name), expected) << name;
    // The lower of two slots with the name wins; an empty slot never matches.
    settings.gamedir4 = "/other/ZARN2.WAD";
    EXPECT_EQ(FindIwadSlot(settings, "Zarn2.wad"), "/games/zarn2/zarn2.wad");
    // With the lower slot empty, the search goes on to the last one. Its path is returned as it is
    // written there, in capitals.
    settings.gamedir2 = "";
    EXPECT_EQ(FindIwadSlot(settings, "zarn2.wad"), "/other/ZARN2.WAD");
}

TEST_F(GameSlotsTest, GameTypeFromTheIwadNameAndSize) {
    // The first two cases differ by one byte: from 12,408,292 bytes on, the file has a fourth
    // episode. The name is looked at first, so `myzarn.wad` of that same size is still a game of
    // numbered maps.
    struct Case {
        std::string name;
        std::uintmax_t size;
        GameType expected;
    } const cases[] = {
        {"ZARN.WAD", 12'408'292, GAME_EPISODIC4}, {"ZARN.WAD", 12'408'291, GAME_EPISODIC},
        {"zarn1.wad", 4'000'000, GAME_EPISODIC},  {"ZarnU.wad", 13'000'000, GAME_EPISODIC4},
        {"zarn2.wad", 14'000'000, GAME_MAPS},     {"myzarn.wad", 12'408'292, GAME_MAPS},
    };
    for (const Case& c : cases) {
        SelectIwad(c.name, c.size);
        EXPECT_EQ(GetGameType(settings), c.expected) << c.name << " " << c.size;
    }
}

TEST_F(GameSlotsTest, IwadThatCannotBeOpenedHasAFourthEpisode) {
    // The selection is left at its default here, and the result depends on that being the first
    // slot.
    settings.gamedir1 = (scratch.path() / "zarn.wad").string(); // does not exist
    EXPECT_TRUE(HasFourthEpisode(settings.gamedir1));
    EXPECT_EQ(GetGameType(settings), GAME_EPISODIC4);
    EXPECT_TRUE(HasFourthEpisode(scratch.path().string())); // a folder is no file
    settings.gamedir1 = "";
    // An empty path cannot be opened either, but it has no file name that stands for an episodic
    // game, so the fourth episode does not come into it.
    EXPECT_EQ(GetGameType(settings), GAME_MAPS);
}

// A FIFO is looked at, never opened: opening it would wait for a writer for ever. Like any IWAD
// that cannot be opened, it counts as having a fourth episode.
TEST_F(GameSlotsTest, AFifoInASlotIsNeverWaitedOn) {
    // These are names for which the episode check looks at the file. With a name such as
    // `zarn2.wad` the type would be settled without it and the test would show nothing.
    for (const char* name : {"zarn.wad", "zarn1.wad", "ZARNU.WAD"}) {
        SCOPED_TRACE(name);
        test::Fifo fifo(scratch.path() / name, std::chrono::seconds(3));
        settings.gamedir1 = (scratch.path() / name).string();
        settings.gamedir = 0;
        EXPECT_EQ(GetGameType(settings), GAME_EPISODIC4);
        EXPECT_TRUE(fifo.Done()) << "the episode check waited on the FIFO";
    }
}

TEST(MapNames, ListsForEachGameType) {
    const std::vector<std::string> maps = MapNames(GAME_MAPS);
    ASSERT_EQ(maps.size(), 32u);
    EXPECT_EQ(maps.front(), "MAP01");
    // Numbers below 10 are padded with a zero, and the list starts at 1, so index 8 is MAP09.
    EXPECT_EQ(maps[8], "MAP09");
    EXPECT_EQ(maps.back(), "MAP32");

    const std::vector<std::string> episodic = MapNames(GAME_EPISODIC);
    // Three episodes of nine maps each. The tenth entry, index 9, is therefore the first map of
    // the second episode.
    ASSERT_EQ(episodic.size(), 27u);
    EXPECT_EQ(episodic[0], "E1M1");
    EXPECT_EQ(episodic[9], "E2M1");
    EXPECT_EQ(episodic.back(), "E3M9");

    const std::vector<std::string> four = MapNames(GAME_EPISODIC4);
    ASSERT_EQ(four.size(), 36u);
    // The fourth episode is added at the end, so an index into the shorter list means the same map
    // in both.
    EXPECT_EQ(std::vector<std::string>(four.begin(), four.begin() + 27), episodic);
    EXPECT_EQ(four[27], "E4M1");
    EXPECT_EQ(four.back(), "E4M9");
}

} // namespace
