// Names with blanks, from the dialogs to the engine: a recording with add-on files in a game
// folder whose name holds blanks, named with a blank, then played back.
#include "app/launcher_dialog.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

using Args = std::vector<std::string>;

// Whether `arguments` holds `part` as consecutive arguments.
bool Holds(const Args& arguments, const Args& part) {
    return std::search(arguments.begin(), arguments.end(), part.begin(), part.end()) !=
           arguments.end();
}

TEST(WholeNames, ARecordingInAFolderWithBlanksPlaysBackWithItsAddOns) {
    test::ScratchDir scratch;
    const fs::path game = scratch.path() / "Zarn Games" / "my game";
    fs::create_directories(game);
    for (const char* file : {"zarn2.wad", "My Mod.wad", "b.wad"})
        test::WriteFile(game / file, "data");
    const std::string gameDir = game.string() + "/";
    g_startupDir = scratch.dir();
    ResetSettings();
    cfg_programpath = FAKE_ENGINE_PATH;
    cfg_gamedir1 = gameDir + "zarn2.wad";
    SaveSettings(); // the main window loads what it finds
    const test::FakeEngineLog engine(scratch.path() / "engine.log");

    test::MessageRecorder messages;
    test::ScriptedUser user;
    user.Then([](OpenWindow& main) {
        main.Item(1001).Click(); // Single map...
        main.Item(1005).Click(); // Demos...
        main.Close();
    });
    user.PickFiles({gameDir + "My Mod.wad", gameDir + "b.wad"});
    user.Then([](OpenWindow& singleMap) {
        singleMap.Item(1107).Click(); // Record demo
        singleMap.Item(1065).Click(); // Additional files
        singleMap.Item(1103).Click(); // "+": the picker
        EXPECT_EQ(singleMap.Item(1101).Text(), "\"My Mod.wad\" b.wad");
        test::PressOk(singleMap);
    });
    user.Then([](OpenWindow& newDemo) {
        test::Retype(newDemo.Item(1059), "run one");
        test::PressOk(newDemo);
    });
    user.Then([](OpenWindow& demos) {
        auto* list = qobject_cast<QListWidget*>(demos.Item(1055).widget());
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem*> found = list->findItems("run one.lmp", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found[0]);
        demos.Item(1058).Click(); // Playback
        demos.Close();
    });
    CLauncherDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 2u);
    for (const test::EngineRun& run : runs) {
        EXPECT_EQ(run.cwd + "/", gameDir);
        EXPECT_TRUE(Holds(run.arguments, {"-IWAD", "zarn2.wad"}));
        EXPECT_TRUE(Holds(run.arguments, {"-file", "My Mod.wad", "b.wad"}))
            << ::testing::PrintToString(run.lines);
    }
    EXPECT_TRUE(Holds(runs[0].arguments, {"-record", "tempdemo"}));
    EXPECT_TRUE(Holds(runs[1].arguments, {"-playdemo", gameDir + "run one.lmp"}));
    EXPECT_TRUE(fs::exists(game / "run one.lmp"));
    ResetSettings();
}

} // namespace
