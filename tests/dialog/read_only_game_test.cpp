// A player whose game data is installed read-only, from the main window: started from the home
// folder with its settings in the user's config folder, a single-map recording is made, named and
// played back. The game's folder and the home folder itself are left as they were.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "box_rows.h"
#include "demos/demos_controls.h"
#include "demos/extra_info.h"
#include "demos/new_demo_controls.h"
#include "dialogs/single_map_controls.h"
#include "launch/game_folder.h"
#include "platform/system.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::ui::ListBox;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

// Counting whole lines lets the test ask for exactly one, so a doubled option fails as an absent
// one does.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(ReadOnlyGame, ARecordingIsMadeNamedAndPlayedBackInTheUsersFolder) {
    test::ScratchDir scratch;
    test::ScratchHome home(scratch.path());
    const fs::path game = scratch.path() / "usr/share/games/Zärn 2";
    const fs::path configFolder = home.path() / ".config/zarn-velmire-launcher";
    fs::create_directories(game);
    fs::create_directories(configFolder);
    test::WriteFile(game / "zarn2.wad", "IWAD");
    test::WriteFile(game / "maps.wad", "PWAD");
    const std::string gameDir = game.string() + "/";
    // UserGameFolderName derives the folder's name from the game's path; the slash at the end of
    // userDir lets file names be appended as they are.
    const std::string userDir = (home.dataFolder() / UserGameFolderName(gameDir)).string() + "/";

    const std::string settingsDir = configFolder.string() + "/";
    Settings settings = DefaultSettings();
    settings.programpath = FAKE_ENGINE_PATH;
    settings.gamedir1 = gameDir + "zarn2.wad";
    settings.sprecorddemo = 1;
    settings.spuseaddfiles = 1;
    settings.spaddfiles = "maps.wad";
    SaveSettings(settingsDir, settings);                 // an earlier run's: no welcome
    platform::SetCurrentDirectory(home.path().string()); // started from the home folder
    // Both trees are taken after the settings are saved, so that the config folder and
    // launcher.cfg count as already there.
    const std::vector<std::string> gameBefore = test::TreeOf(game);
    const std::vector<std::string> homeBefore = test::TreeOf(home.path());
    // Made only now, since the game's files had to be written first; being declared after scratch,
    // it is destroyed before it.
    const test::ReadOnlyFolder readOnly(scratch.path() / "usr");
    const test::FakeEngineLog engine(scratch.path() / "engine.log");
    test::MessageRecorder messages;

    std::string preview;
    test::ScriptedUser user;
    // Actions are used up one per window, in the order the windows open. A click that opens a
    // dialog returns once that dialog is closed, so the Demos button is pressed after the
    // recording has been made and named.
    user.Then([](OpenWindow& main) {
        EXPECT_EQ(main.Caption(), "Zarn Velmire Launcher");
        main.Item(main_dialog::kSingleMap).Click();
        main.Item(main_dialog::kDemos).Click();
        main.PressKey(OpenWindow::Key::Escape);
    });
    user.Then([&](OpenWindow& singleMap) {
        EXPECT_EQ(singleMap.Caption(), "Start single player");
        // Read before Return launches, to be compared below with what the engine was given.
        preview = singleMap.Item(single_map::kResponseFile).Text();
        singleMap.PressKey(OpenWindow::Key::Return);
    });
    user.Then([](OpenWindow& newDemo) {
        EXPECT_EQ(newDemo.Caption(), "New demo");
        test::Retype(newDemo.Item(new_demo::kFileName), "first try");
        test::Type(newDemo.Item(new_demo::kComments), "read-only game");
        newDemo.PressKey(OpenWindow::Key::Return);
    });
    user.Then([&](OpenWindow& demos) {
        EXPECT_EQ(demos.Caption(), "Demos");
        EXPECT_EQ(demos.Item(demos::kDirectoryLine).Text(), userDir);
        const std::vector<std::string> rows = test::Rows<ListBox>(demos.Item(demos::kList));
        const auto row = std::find(rows.begin(), rows.end(), "first try.lmp");
        ASSERT_NE(row, rows.end());
        // SetCurSel takes a row number, so the name's place in the list is worked out as its
        // distance from the first row.
        ListBox(demos.Item(demos::kList)).SetCurSel(static_cast<int>(row - rows.begin()));
        demos.Item(demos::kPlayback).Click();
        demos.PressKey(OpenWindow::Key::Escape);
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    // The text is streamed only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 2u);
    for (const test::EngineRun& run : runs) {
        EXPECT_EQ(run.cwd + "/", userDir);
        EXPECT_TRUE(run.missing.empty());
        EXPECT_EQ(Count(run.lines, "-IWAD \"" + gameDir + "zarn2.wad\""), 1);
        // The added file was set as plain "maps.wad"; the engine runs in the user's folder, so it
        // has to be given with the game folder's full path.
        EXPECT_EQ(Count(run.lines, "-file \"" + gameDir + "maps.wad\""), 1);
    }
    // The engine records under a temporary name; "first try.lmp" is given to the recording
    // afterwards, in the New demo window.
    EXPECT_EQ(runs[0].recorded, std::vector<std::string>{"tempdemo.lmp"});
    std::string written;
    for (const std::string& line : runs[0].lines)
        written += line + "\n";
    EXPECT_EQ(preview, written) << "the single map dialog shows what the launch writes";
    EXPECT_EQ(Count(runs[1].lines, "-playdemo \"" + userDir + "first try.lmp\""), 1);

    platform::Messages read;
    const std::optional<LmpInfo> info = LMP_ReadExtraInfo(userDir + "first try.lmp", read);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->iwad, "zarn2.wad") << "matched to the slots by its name";
    EXPECT_EQ(info->pwads, "maps.wad");
    EXPECT_EQ(info->comments, "read-only game");
    // tempdemo.lmp is gone, so naming moved the recording and left no copy behind.
    EXPECT_EQ(test::TreeOf(userDir), (std::vector<std::string>{"first try.lmp", "zarnargs.tmp"}));
    EXPECT_EQ(test::TreeOf(game), gameBefore) << "nothing in the game's folder";
    std::vector<std::string> homeAfter = test::TreeOf(home.path());
    // TreeOf lists folders and what is in them by relative path, so the prefix drops .local and
    // all below it.
    std::erase_if(homeAfter, [](const std::string& name) {
        return name.starts_with(".local"); // the user's folder for the game, checked above
    });
    EXPECT_EQ(homeAfter, homeBefore) << "nothing new in the home folder itself";
    // The trees compare names alone, so the rewritten settings file needs a look at its text: this
    // start moved the title counter to 1.
    EXPECT_NE(test::ReadFile(configFolder / "launcher.cfg").find("titlepic\t\t1\n"),
              std::string::npos)
        << "the settings are saved back in the config folder";
}

} // namespace
