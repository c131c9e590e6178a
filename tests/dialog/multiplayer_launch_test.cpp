// The main dialog's "Multiplayer..." button, through to whole launches with the fake engine.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "dialogs/client_page_controls.h"
#include "dialogs/server_page_controls.h"
#include "platform/network.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "support/worked_example.h"
#include "typing.h"

#include <Qt>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

// Each test works in a scratch folder of its own that holds launcher.cfg, the game folder and the
// fake engine's log. A launch is judged by what it leaves there: the logged command line and the
// response file.
class MultiplayerLaunchTest : public testing::Test {
  protected:
    void SetUp() override {
        // The game folder has to exist before a launch: the engine runs in it and the response
        // file is written to it.
        fs::create_directories(scratch.path() / "zarn2");
        settingsDir = scratch.dir();
        // A fixed address keeps the server page independent of the network of the machine running
        // the tests.
        platform::SetAddressResolver(
            {[] {
                 return platform::HostAddress{platform::HostLookup::Found, "192.168.1.20"};
             },
             {}});
    }
    // The resolver is set through a free function and not held by the fixture, so it is taken out
    // again after each test.
    void TearDown() override { platform::SetAddressResolver({}); }

    std::string GameDir() const { return scratch.dir() + "zarn2/"; }

    // The settings of the worked response-file example, saved so that the main dialog loads
    // them (and skips the first-run welcome).
    void SaveExampleSettings() {
        settings.programpath = FAKE_ENGINE_PATH;
        // The choice counts from zero, so 1 goes with gamedir2; the launches below run in that
        // folder.
        settings.gamedir = 1;
        settings.gamedir2 = GameDir() + "zarn2.wad";
        settings.displaymode = 2;
        settings.nojoystick = 1;
        settings.usejoystick = "Disable";
        settings.nomusic = 1;
        settings.originalwpn = 1;
        settings.configfile = "mycfg";
        settings.svmaxplayers = 4;
        settings.svgamemode = 2;
        settings.svskill = 3;
        settings.svmap = "MAP01";
        SaveSettings(settingsDir, settings);
    }

    // Runs the main dialog: `inSheet` acts in the multiplayer sheet, then the launcher quits.
    void RunMainDialog(const std::function<void(OpenWindow&)>& inSheet) {
        // Actions are queued in the order the windows open: the main dialog first, then the sheet.
        // Click() returns only when the sheet has closed, so the Escape after it reaches the main
        // dialog and ends DoModal.
        user.Then([](OpenWindow& main) {
            main.Item(main_dialog::kMultiplayer).Click();
            main.PressKey(OpenWindow::Key::Escape);
        });
        user.Then(inSheet);
        CLauncherDlg dialog({settingsDir, false}, settings, false);
        dialog.DoModal();
        // Catches a sheet that never opened, whose checks would otherwise be skipped unnoticed.
        EXPECT_TRUE(user.AllActionsUsed());
    }

    Settings settings = DefaultSettings();
    std::string settingsDir;
    test::ScratchDir scratch;
    // Takes its path from `scratch`, so it must be declared after it.
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

TEST_F(MultiplayerLaunchTest, TheButtonOpensThePageUsedLastAndCancelLaunchesNothing) {
    settings.mppage = 1;
    SaveSettings(settingsDir, settings); // no first-run welcome
    user.Then([&](OpenWindow& main) {
        EXPECT_TRUE(main.Item(main_dialog::kMultiplayer).IsEnabled());
        // The first click opens the sheet on page 1, where it is switched to page 0 and cancelled;
        // the second must then open on page 0.
        main.Item(main_dialog::kMultiplayer).Click();
        EXPECT_TRUE(messages.messages.empty()) << "nothing launched";
        main.Item(main_dialog::kMultiplayer).Click();
        main.PressKey(OpenWindow::Key::Escape);
    });
    user.Then([](OpenWindow& sheet) {
        EXPECT_EQ(sheet.Caption(), "Start a multiplayer game");
        EXPECT_EQ(sheet.ActivePage(), 1);
        sheet.SelectPage(0);
        sheet.PressKey(OpenWindow::Key::Escape);
    });
    user.Then([](OpenWindow& sheet) {
        EXPECT_EQ(sheet.ActivePage(), 0) << "the page activated last, though cancelled";
        sheet.Close();
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    // One main dialog and two sheets, in the order they opened.
    EXPECT_EQ(user.openedCaptions,
              (std::vector<std::string>{"Zarn Velmire Launcher", "Start a multiplayer game",
                                        "Start a multiplayer game"}));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(engine.Runs().empty());
}

TEST_F(MultiplayerLaunchTest, ServerGameWritesTheExampleResponseFile) {
    SaveExampleSettings();
    RunMainDialog([](OpenWindow& sheet) {
        // The example settings leave mppage at its default, so the sheet opens on the client page
        // and the server page has to be selected.
        EXPECT_EQ(sheet.ActivePage(), 0);
        sheet.SelectPage(1);
        sheet.Item(server_page::kNoMonsters).Click();
        // The tick comes first because the time limit's box is disabled without it.
        sheet.Item(server_page::kUseTimeLimit).Click();
        // Retype replaces the number already shown, where Type would add to it; the two boxes
        // below start empty.
        test::Retype(sheet.Item(server_page::kTimeLimit), "20");
        test::Type(sheet.Item(server_page::kAddOptions), "+color red");
        test::Type(sheet.Item(server_page::kAddFiles), "mymaps.wad");
        sheet.PressKey(OpenWindow::Key::Return);
    });
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The engine gets a single argument, the response file's name after an @. All the options are
    // in that file, which is named relative to the working directory.
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{FAKE_ENGINE_PATH, "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].cwd + "/", GameDir());
    EXPECT_EQ(test::ReadFile(GameDir() + "zarnargs.tmp"), test::kServerExample);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MultiplayerLaunchTest, ClientGameConnectsToTheGivenServer) {
    SaveExampleSettings();
    RunMainDialog([](OpenWindow& sheet) {
        // The address box takes no typing until this choice enables it.
        sheet.Item(client_page::kConnectServer).Click();
        test::Type(sheet.Item(client_page::kServerAddress), "10.0.0.2");
        test::Type(sheet.Item(client_page::kAddOptions), "+name Ilse");
        sheet.Item(client_page::kSplitScreen).Click();
        sheet.SelectPage(1); // seen, but the client page is the one confirmed
        sheet.SelectPage(0);
        sheet.Item(platform::ui::kIdOk).Click();
    });
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cwd + "/", GameDir());
    // The general settings come first and the client's own options last. The server values saved
    // above, such as map MAP01 and skill 3, must not appear. "mycfg" gains its extension, and the
    // game's file goes by its bare name because the engine runs in its folder.
    EXPECT_EQ(test::ReadFile(GameDir() + "zarnargs.tmp"), "-IWAD zarn2.wad\n"
                                                          "-opengl\n"
                                                          "-nojoy\n"
                                                          "-nomusic\n"
                                                          "+name Ilse\n"
                                                          "-config mycfg.cfg\n"
                                                          "-splitscreen\n"
                                                          "-connect 10.0.0.2\n");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_NE(
        test::ReadFile(scratch.path() / "launcher.cfg").find("cltxtipaddress\t\t\"10.0.0.2\""),
        std::string::npos)
        << "quitting saved what the sheet stored";
}

} // namespace
