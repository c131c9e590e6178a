// Names with blanks, from the dialogs to the engine: a recording with add-on files in a game
// folder whose name holds blanks, named with a blank, then played back.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "demos/demos_controls.h"
#include "demos/new_demo_controls.h"
#include "dialogs/single_map_controls.h"
#include "list_rows.h"
#include "platform/testing/widgets.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

using Args = std::vector<std::string>;

// Whether `arguments` holds `part` as consecutive arguments.
bool Holds(const Args& arguments, const Args& part) {
    // The match must be in order and without gaps, each argument compared whole. A file name
    // broken at its blank into "My" and "Mod.wad" would therefore not match "My Mod.wad".
    return std::search(arguments.begin(), arguments.end(), part.begin(), part.end()) !=
           arguments.end();
}

// Records a demo from the single map dialog and plays it back from the demos dialog, with a fake
// engine logging how it was started. Blanks occur in the folder, an add-on and the demo's name, so
// a path split at a blank shows up in the logged arguments.
TEST(WholeNames, ARecordingInAFolderWithBlanksPlaysBackWithItsAddOns) {
    test::ScratchDir scratch;
    const fs::path game = scratch.path() / "Zarn Games" / "my game";
    fs::create_directories(game);
    for (const char* file : {"zarn2.wad", "My Mod.wad", "b.wad"})
        test::WriteFile(game / file, "data");
    // Ends in a slash so that file names can be appended directly; the logged working directory
    // gets one too before they are compared.
    const std::string gameDir = game.string() + "/";
    const std::string settingsDir = scratch.dir();
    Settings settings = DefaultSettings();
    settings.programpath = FAKE_ENGINE_PATH;
    settings.gamedir1 = gameDir + "zarn2.wad";
    SaveSettings(settingsDir, settings); // the main window loads what it finds
    const test::FakeEngineLog engine(scratch.path() / "engine.log");

    test::MessageRecorder messages;
    test::ScriptedUser user;
    // The window actions are queued in the order the windows open: main, single map, new demo,
    // demos. The recording has to come first, as the second click plays back the file it leaves.
    user.Then([](OpenWindow& main) {
        main.Item(main_dialog::kSingleMap).Click();
        main.Item(main_dialog::kDemos).Click();
        main.Close();
    });
    user.PickFiles({gameDir + "My Mod.wad", gameDir + "b.wad"});
    user.Then([](OpenWindow& singleMap) {
        singleMap.Item(single_map::kRecordDemo).Click();
        singleMap.Item(single_map::kUseAddFiles).Click();    // Additional files
        singleMap.Item(single_map::kBrowseAddFiles).Click(); // "+": the picker
        EXPECT_EQ(singleMap.Item(single_map::kAddFiles).Text(), "\"My Mod.wad\" b.wad");
        test::PressOk(singleMap);
    });
    user.Then([](OpenWindow& newDemo) {
        // Typed without an extension; the demo is listed and saved as "run one.lmp".
        test::Retype(newDemo.Item(new_demo::kFileName), "run one");
        test::PressOk(newDemo);
    });
    user.Then([](OpenWindow& demos) {
        ASSERT_TRUE(test::MakeCurrent(demos.Item(demos::kList), "run one.lmp"));
        demos.Item(demos::kPlayback).Click();
        demos.Close();
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();

    const std::vector<test::EngineRun> runs = engine.Runs();
    // Stops here on any other count, since runs[0] and runs[1] are read below: the recording, then
    // the playback.
    ASSERT_EQ(runs.size(), 2u);
    // Both runs start in the game folder, which is why bare file names are enough. The playback
    // must name the add-ons too, although nothing was picked for it in the demos window.
    for (const test::EngineRun& run : runs) {
        EXPECT_EQ(run.cwd + "/", gameDir);
        EXPECT_TRUE(Holds(run.arguments, {"-IWAD", "zarn2.wad"}));
        EXPECT_TRUE(Holds(run.arguments, {"-file", "My Mod.wad", "b.wad"}))
            << ::testing::PrintToString(run.lines);
    }
    // The engine records under a name without blanks, and the result ends up under the typed one.
    // Playback passes the full path as a single argument, blanks included.
    EXPECT_TRUE(Holds(runs[0].arguments, {"-record", "tempdemo"}));
    EXPECT_TRUE(Holds(runs[1].arguments, {"-playdemo", gameDir + "run one.lmp"}));
    EXPECT_TRUE(fs::exists(game / "run one.lmp"));
}

} // namespace
