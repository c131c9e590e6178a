// The demos dialog over game data the user cannot write: both its folder and the user's own game
// folder are reachable; demos in the read-only one play back but are neither deleted nor edited.
#include "demos/demos_controls.h"
#include "demos/demos_dialog.h"

#include "demos_list.h"
#include "launch/game_folder.h"
#include "settings/settings.h"
#include "support/demo_files.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

using platform::MessageIcon;
using platform::ui::ListBox;
using platform::ui::OpenWindow;
using test::ClickDemoRow;

namespace {

namespace fs = std::filesystem;

// Puts one demo in each of the two folders: shipped.lmp with the game data, mine.lmp in the user's
// folder. The game folder is still writable after construction; a test that needs it locked does
// so itself.
class DemosReadOnlyTest : public test::DemosDialogFixture {
  protected:
    DemosReadOnlyTest() {
        fs::create_directories(game() / "extra");
        settings.gamedir1 = (game() / "zarn2.wad").string();
        test::WriteFile(game() / "zarn2.wad", "IWAD");
        test::WriteFile(game() / "shipped.lmp",
                        test::BareDemo() + test::Chunk("COMM", "came with the game"));
        // Created for both tests, so the writable case shows that the mere existence of this
        // folder does not bring up the extra entry.
        fs::create_directories(ownDir());
        test::WriteFile(fs::path(ownDir()) / "mine.lmp", test::BareDemo());
    }

    std::string ownDir() const {
        return (home.dataFolder() / UserGameFolderName(gameDir())).string() + "/";
    }
};

// One long session goes from the user's folder to the game data and back, trying delete, edit and
// playback in the locked folder on the way.
TEST_F(DemosReadOnlyTest, TheGameDataFolderIsAnEntryOfItsOwnAndOnlyPlaysBack) {
    const std::vector<std::string> before = test::TreeOf(game());
    // Must come after the fixture has written its files, and stays in force until the test ends.
    const test::ReadOnlyFolder readOnly(game());
    const auto rows = [](OpenWindow& w) { return test::Rows<ListBox>(w.Item(demos::kList)); };
    user.Then([&](OpenWindow& w) {
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), ownDir());
        ClickDemoRow(w, "[game data folder]");
        EXPECT_EQ(w.Item(demos::kInfo).Text(), "Not a demo.");
        ClickDemoRow(w, "[game data folder]", true);
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir());
        // Here the extra row points the other way, to the user's folder, and is sorted in among
        // the ordinary folders.
        EXPECT_EQ(rows(w), (std::vector<std::string>{"[..]", "[extra]", "[your game folder]",
                                                     "shipped.lmp"}));
        ClickDemoRow(w, "shipped.lmp");
        EXPECT_NE(w.Item(demos::kInfo).Text().find("came with the game"), std::string::npos);
        // The refusal comes at once as a warning; no question about deleting is asked first.
        w.Item(demos::kDelete).Click();
        w.Item(demos::kEdit).Click(); // no demo info dialog opens
        ClickDemoRow(w, "shipped.lmp", true);
        // Its subfolders lead back to it, and it to the user's folder.
        ClickDemoRow(w, "[extra]", true);
        // The folder is empty and offers only the way up: the row for the user's folder belongs to
        // the game folder itself.
        EXPECT_EQ(rows(w), (std::vector<std::string>{"[..]"}));
        ClickDemoRow(w, "[..]", true);
        ClickDemoRow(w, "[your game folder]", true);
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), ownDir());
        EXPECT_EQ(rows(w), (std::vector<std::string>{"[..]", "[game data folder]", "mine.lmp"}));
        w.Close();
    });
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    // One action was queued for the one window expected, so a demo info dialog opening on the edit
    // click would find none left.
    EXPECT_TRUE(user.AllActionsUsed());

    EXPECT_EQ(messages.messages, (std::vector<test::Message>{
                                     {"This folder is read-only: its demos cannot be deleted.",
                                      MessageIcon::Warning, platform::MessageButtons::Ok},
                                     {"This folder is read-only: its demos cannot be edited.",
                                      MessageIcon::Warning, platform::MessageButtons::Ok},
                                 }));
    // With both refusals and the playback done, the game folder must hold what it held at the
    // start.
    EXPECT_EQ(test::TreeOf(game()), before);
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The engine runs in the user's folder even though the demo lies in the other one, so the demo
    // and the IWAD are both given by full path.
    EXPECT_EQ(runs[0].cwd + "/", ownDir());
    // shipped.lmp has neither an IWAD nor a PWAD chunk: the IWAD is the one gamedir1 names, and
    // -playdemo is the last line because no -file follows it.
    const std::vector<std::string> tail(runs[0].lines.end() - 2, runs[0].lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-IWAD " + gameDir() + "zarn2.wad",
                                              "-playdemo " + gameDir() + "shipped.lmp"}))
        << runs[0].response;
}

// With a writable game folder the dialog opens right there, and neither of the two linking rows is
// listed.
TEST_F(DemosReadOnlyTest, AWritableGameHasNoSuchEntry) {
    user.Then([&](OpenWindow& w) {
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir());
        EXPECT_EQ(test::Rows<ListBox>(w.Item(demos::kList)),
                  (std::vector<std::string>{"[..]", "[extra]", "shipped.lmp"}));
        w.Close();
    });
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
