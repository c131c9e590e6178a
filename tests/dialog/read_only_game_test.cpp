// A player whose game data is installed read-only: a single-map recording is made, named and
// played back, by the dialogs the main window's "Single map..." and "Demos..." open; the game's
// folder and the folder the launcher was started in are left as they were.
#include "box_rows.h"
#include "demos/demos_dialog.h"
#include "demos/extra_info.h"
#include "dialogs/single_map_dialog.h"
#include "launch/game_folder.h"
#include "launch/launch.h"
#include "platform/system.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/demo_files.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <Qt>
#include <algorithm>
#include <gtest/gtest.h>

using platform::ui::ListBox;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

constexpr int kDemoName = 1059;
constexpr int kDemoComments = 1060;
constexpr int kDemoList = 1055;
constexpr int kDemoFolderLine = 1032;
constexpr int kPlayback = 1058;

TEST(ReadOnlyGame, ARecordingIsMadeNamedAndPlayedBackInTheUsersFolder) {
    test::ScratchDir scratch;
    test::ScratchHome home(scratch.path());
    const fs::path game = scratch.path() / "usr/share/games/Zärn2";
    const fs::path start = scratch.path() / "start";
    fs::create_directories(game);
    fs::create_directories(start);
    test::WriteFile(game / "zarn2.wad", "IWAD");
    test::WriteFile(game / "maps.wad", "PWAD");
    const std::string gameDir = game.string() + "/";
    const std::string userDir = (home.dataFolder() / UserGameFolderName(gameDir)).string() + "/";

    ResetSettings();
    cfg_programpath = FAKE_ENGINE_PATH;
    cfg_gamedir1 = gameDir + "zarn2.wad";
    cfg_sprecorddemo = 1;
    cfg_spuseaddfiles = 1;
    cfg_spaddfiles = "maps.wad";
    platform::SetCurrentDirectory(start.string()); // where the launcher was started
    const std::vector<std::string> gameBefore = test::TreeOf(game);
    const test::ReadOnlyFolder readOnly(scratch.path() / "usr");
    const test::FakeEngineLog engine(scratch.path() / "engine.log");
    test::MessageRecorder messages;

    test::ScriptedUser user;
    user.Then([](OpenWindow& singleMap) {
        EXPECT_EQ(singleMap.Caption(), "Start single player");
        singleMap.PressKey(Qt::Key_Return);
    });
    user.Then([](OpenWindow& newDemo) {
        EXPECT_EQ(newDemo.Caption(), "New demo");
        test::Retype(newDemo.Item(kDemoName), "first-try");
        test::Type(newDemo.Item(kDemoComments), "read-only game");
        newDemo.PressKey(Qt::Key_Return);
    });
    user.Then([&](OpenWindow& demos) {
        EXPECT_EQ(demos.Caption(), "Demos");
        EXPECT_EQ(demos.Item(kDemoFolderLine).Text(), userDir);
        ListBox list(demos.Item(kDemoList));
        const std::vector<std::string> rows = test::Rows<ListBox>(demos.Item(kDemoList));
        const auto row = std::find(rows.begin(), rows.end(), "first-try.lmp");
        ASSERT_NE(row, rows.end());
        list.SetCurSel(static_cast<int>(row - rows.begin()));
        demos.Item(kPlayback).Click();
        demos.PressKey(Qt::Key_Escape);
    });
    if (CSingleMapDlg(nullptr).DoModal() == platform::ui::kIdOk)
        Launch(nullptr, nullptr, 0, 0);
    CDemosDlg(nullptr).DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 2u);
    for (const test::EngineRun& run : runs) {
        EXPECT_EQ(run.cwd + "/", userDir);
        EXPECT_TRUE(run.missing.empty());
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "-IWAD " + gameDir + "zarn2.wad"),
                  1);
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "-file " + gameDir + "maps.wad"),
                  1);
    }
    EXPECT_EQ(runs[0].recorded, std::vector<std::string>{"tempdemo.lmp"});
    EXPECT_EQ(std::count(runs[1].lines.begin(), runs[1].lines.end(),
                         "-playdemo " + userDir + "first-try.lmp"),
              1);

    const std::optional<LmpInfo> info = LMP_ReadExtraInfo(userDir + "first-try.lmp");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->iwad, "zarn2.wad") << "matched to the slots by its name";
    EXPECT_EQ(info->pwads, "maps.wad");
    EXPECT_EQ(info->comments, "read-only game");
    EXPECT_EQ(test::TreeOf(userDir), (std::vector<std::string>{"first-try.lmp", "zarnargs.tmp"}));
    EXPECT_EQ(test::TreeOf(game), gameBefore) << "nothing in the game's folder";
    EXPECT_TRUE(fs::is_empty(start)) << "nothing in the folder the launcher started in";
    ResetSettings();
}

} // namespace
