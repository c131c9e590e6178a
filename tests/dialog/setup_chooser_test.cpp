// The main window's set-ups: the drop-down switches them, saving the one in use first; Save
// as..., Rename... and Delete ask as usual; --play launches at once and quits with the game.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "app/setup_name_controls.h"
#include "dialogs/game_setup_controls.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/setups.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;
using namespace main_dialog;

std::vector<std::string> Rows(OpenWindow& main) {
    platform::ui::ComboBox list(main.Item(kSetupList));
    std::vector<std::string> rows;
    for (int row = 0; row < list.Count(); ++row)
        rows.push_back(list.ItemText(row));
    return rows;
}

std::string Chosen(OpenWindow& main) {
    platform::ui::ComboBox list(main.Item(kSetupList));
    return list.ItemText(list.CurSel());
}

// The user picks another row of the drop-down with the keyboard.
void Pick(OpenWindow& main, Qt::Key key) {
    // WidgetOf gives the Qt widget behind the item, which QTest needs to send it a key. With
    // "Default" above "Fast é", Key_Down picks the second and Key_Up goes back.
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(main.Item(kSetupList)));
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, key);
}

// The name dialog, given `name` and confirmed.
test::ScriptedUser::Action Name(const std::string& name, const std::string& caption = {}) {
    // The copies in the capture are needed: a queued action runs later, inside Run(), when the
    // arguments it was made from are gone.
    return [=](OpenWindow& dialog) {
        // An empty caption leaves the title unchecked, for a dialog whose caption was looked at
        // already.
        if (!caption.empty()) {
            EXPECT_EQ(dialog.Caption(), caption);
        }
        dialog.Item(setup_name::kName).SetText(name);
        test::PressOk(dialog);
    };
}

// A settings folder whose default set-up and "Fast é" each have their own engine argument and
// game folder.
class SetupChooserTest : public testing::Test {
  protected:
    // Both game folders hold a zarn.wad, so the status line says "IWAD: zarn" for either set-up;
    // the config, a or b, and the folder the engine runs in tell them apart.
    void SetUp() override {
        for (const char* game : {"game a", "game b \xc3\xa9"}) {
            fs::create_directories(scratch.path() / game);
            test::WriteFile(scratch.path() / game / "zarn.wad", "");
        }
        // The slash at the end is needed, as file names are appended to folder.path directly.
        folder = {scratch.dir() + "settings/", false};
        defaults.programpath = FAKE_ENGINE_PATH;
        defaults.gamedir1 = scratch.dir() + "game a/zarn.wad";
        defaults.configfile = "a";
        // The default set-up's file lies in the settings folder itself; a named one has its own
        // folder, as in setups/Yours/launcher.cfg.
        SaveSettings(folder.path, defaults);
        // Copied from defaults, so the two set-ups differ in the game folder and the config alone.
        fast = defaults;
        fast.gamedir1 = scratch.dir() + "game b \xc3\xa9/zarn.wad";
        fast.configfile = "b";
        SaveSettings(SetupFolder(folder, kFast), fast);
    }

    // Reads the file anew, so a test sees what has been saved by then, even while the window is
    // open.
    std::string FileOf(const std::string& setup) {
        return test::ReadFile(SetupFolder(folder, setup) + "launcher.cfg");
    }

    // Opens the main window on the fixture's folder and blocks until it closes, so a test's
    // scripted user has to be ready before the call. The set-up goes in through m_setup, and the
    // one in use at the end comes back in setup.
    void Run(bool play = false) {
        // Not filled from defaults: what the window shows has to be loaded from the files.
        Settings settings;
        CLauncherDlg dialog(folder, settings, false);
        dialog.m_setup = setup;
        dialog.m_playAtOnce = play;
        dialog.DoModal();
        setup = dialog.m_setup;
    }

    static constexpr const char* kFast = "Fast \xc3\xa9";
    // Declared before engine, whose initializer takes its path.
    test::ScratchDir scratch;
    SettingsFolder folder;
    Settings defaults = DefaultSettings();
    Settings fast;
    std::string setup = kDefaultSetup;
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
    test::MessageRecorder messages;
};

TEST_F(SetupChooserTest, TheDropDownSavesTheSetUpInUseThenLoadsTheOther) {
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        EXPECT_EQ(Rows(main), (std::vector<std::string>{"Default", kFast}));
        EXPECT_EQ(Chosen(main), "Default");
        EXPECT_FALSE(main.Item(kRenameSetup).IsEnabled()) << "the default keeps its name";
        EXPECT_FALSE(main.Item(kDeleteSetup).IsEnabled());
        EXPECT_EQ(main.Item(kStatus).Text(), "IWAD: zarn\nConfig: a\nRenderer: Software");
        main.Item(kLaunch).Click();

        Pick(main, Qt::Key_Down);
        EXPECT_EQ(Chosen(main), kFast);
        EXPECT_EQ(main.Item(kStatus).Text(), "IWAD: zarn\nConfig: b\nRenderer: Software");
        EXPECT_TRUE(main.Item(kRenameSetup).IsEnabled());
        EXPECT_TRUE(main.Item(kDeleteSetup).IsEnabled());
        // The one left was saved as it was in use: its title counter advanced by this start.
        Settings saved = defaults;
        saved.titlepic = 1;
        EXPECT_EQ(test::ReadFile(folder.path + "launcher.cfg"), FormatSettings(saved));
        // The choice is on disk as soon as the row changes, not only when the launcher quits.
        EXPECT_EQ(test::ReadFile(folder.path + "launcher.state"), "setup=Fast \xc3\xa9\n");
        main.Item(kLaunch).Click();

        Pick(main, Qt::Key_Up);
        EXPECT_EQ(Chosen(main), "Default");
        // The title counter moved for the set-up the launcher started with; one switched to and
        // launched from keeps its own.
        EXPECT_EQ(FileOf(kFast), FormatSettings(fast)) << "saved, unchanged";
        main.Item(kLaunch).Click();
        main.PressKey(OpenWindow::Key::Escape);
    });
    Run();
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts()[0];

    // Each launch wrote its own set-up's response file, in its own game folder.
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 3u);
    const std::string a = scratch.dir() + "game a";
    const std::string b = scratch.dir() + "game b \xc3\xa9";
    // Naming std::tuple in the first row fixes the type of the list; the other rows convert to it.
    for (const auto& [run, game, config] :
         {std::tuple{runs[0], a, "a.cfg"}, {runs[1], b, "b.cfg"}, {runs[2], a, "a.cfg"}}) {
        EXPECT_EQ(fs::path(run.cwd), fs::path(game));
        EXPECT_NE(std::ranges::find(run.arguments, config), run.arguments.end())
            << testing::PrintToString(run.arguments);
    }
    EXPECT_EQ(setup, "Default");
}

TEST_F(SetupChooserTest, EverySetUpHasTheSettingsFoldersEngines) {
    const std::string engines = "[Mine \xc3\xa9]\nprogram=" FAKE_ENGINE_PATH "\noptions=classic\n";
    test::WriteFile(folder.path + "engines.cfg", engines);
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        Pick(main, Qt::Key_Down);
        ASSERT_EQ(Chosen(main), kFast);
        // This click returns only after the next action has closed the game set-up window; the
        // switch back up then saves "Fast é".
        main.Item(kGameMode).Click();
        Pick(main, Qt::Key_Up);
        main.PressKey(OpenWindow::Key::Escape);
    });
    user.Then([&](OpenWindow& setup) {
        platform::ui::ComboBox list(setup.Item(game_setup::kEngineCombo));
        std::vector<std::string> rows;
        for (int row = 0; row < list.Count(); ++row)
            rows.push_back(list.ItemText(row));
        EXPECT_NE(std::ranges::find(rows, "Mine \xc3\xa9"), rows.end())
            << testing::PrintToString(rows);
        setup.PressKey(OpenWindow::Key::Escape);
    });
    Run();
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_EQ(test::ReadFile(folder.path + "engines.cfg"), engines);
    // Saving "Fast é" on the way back must not put a copy of the engines in its folder.
    EXPECT_FALSE(fs::exists(SetupFolder(folder, kFast) + "engines.cfg"));
}

TEST_F(SetupChooserTest, ASaveThatFailsKeepsTheSetUpInUse) {
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        // With a folder in the file's place the save before the switch fails, and the switch is
        // given up: the row goes back to "Default" and the config stays a.
        fs::remove(folder.path + "launcher.cfg");
        fs::create_directory(folder.path + "launcher.cfg"); // no file can replace a folder
        Pick(main, Qt::Key_Down);
        EXPECT_EQ(Chosen(main), "Default");
        EXPECT_EQ(main.Item(kStatus).Text(), "IWAD: zarn\nConfig: a\nRenderer: Software");
        // Cleared away so that the save on closing has a free name to write to.
        fs::remove(folder.path + "launcher.cfg");
        main.PressKey(OpenWindow::Key::Escape);
    });
    Run();
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_TRUE(messages.messages[0].text.starts_with("Couldn't save launcher settings"));
    EXPECT_EQ(setup, "Default");
    EXPECT_EQ(FileOf(kFast), FormatSettings(fast));
}

TEST_F(SetupChooserTest, SaveAsRenameAndDeleteAskAsUsual) {
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        main.Item(kSaveSetupAs).Click(); // a name a folder cannot have, then "Mine é"
        EXPECT_EQ(Chosen(main), "Mine \xc3\xa9");
        EXPECT_EQ(Rows(main), (std::vector<std::string>{"Default", kFast, "Mine \xc3\xa9"}));
        // The new set-up takes the settings in use, with the title counter already moved by this
        // start, not those last saved in the default's file.
        Settings saved = defaults;
        saved.titlepic = 1;
        EXPECT_EQ(FileOf("Mine \xc3\xa9"), FormatSettings(saved));

        // This answer holds until it is changed below, so it refuses the replacement here and the
        // first delete as well.
        messages.answer = MessageAnswer::No;
        main.Item(kSaveSetupAs).Click(); // over "Fast é": not replaced
        EXPECT_EQ(FileOf(kFast), FormatSettings(fast));
        EXPECT_EQ(Chosen(main), "Mine \xc3\xa9");

        main.Item(kRenameSetup).Click(); // to "Default": refused
        main.Item(kRenameSetup).Click(); // to "Yours"
        EXPECT_EQ(Rows(main), (std::vector<std::string>{"Default", kFast, "Yours"}));
        EXPECT_EQ(Chosen(main), "Yours");
        // The rename moves the folder: the old name must not be left behind as a second set-up.
        EXPECT_FALSE(fs::exists(folder.path + "setups/Mine \xc3\xa9"));

        main.Item(kDeleteSetup).Click(); // answered No
        EXPECT_TRUE(SetupExists(folder, "Yours"));
        messages.answer = MessageAnswer::Yes;
        main.Item(kDeleteSetup).Click();
        EXPECT_EQ(Rows(main), (std::vector<std::string>{"Default", kFast}));
        EXPECT_EQ(Chosen(main), "Default");
        main.PressKey(OpenWindow::Key::Escape);
    });
    // The four actions from here answer the name windows in the order they open: two for Save as,
    // two for Rename. Deleting opens no name window, only a question.
    user.Then([](OpenWindow& name) {
        EXPECT_EQ(name.Caption(), "Save set-up as");
        EXPECT_EQ(name.Item(setup_name::kName).Text(), "Default") << "the name in use, proposed";
        name.Item(setup_name::kName).SetText("a/b");
        test::PressOk(name);
        EXPECT_TRUE(name.IsOpen()) << "stays open for another name";
        // Made and called at once on the window that is still open; a further queued action would
        // go to the next window.
        Name("Mine \xc3\xa9")(name);
    });
    user.Then(Name(kFast, "Save set-up as"));
    user.Then(Name("Default", "Rename set-up"));
    user.Then(Name("Yours", "Rename set-up"));
    Run();
    EXPECT_TRUE(user.AllActionsUsed());
    const std::string deleteQuestion = "Do you want to delete the set-up \"Yours\" ?\r\nIts "
                                       "settings file will be removed:\r\n" +
                                       folder.path + "setups/Yours/launcher.cfg";
    // The whole list in order: the delete question is there twice, for No and then Yes, while
    // saving "Mine é" and renaming to "Yours" ask nothing.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "A set-up name cannot hold a \"/\".",
                  "A set-up named \"Fast \xc3\xa9\" already exists.\r\nDo you want to replace it ?",
                  "A set-up named \"Default\" already exists.", deleteQuestion, deleteQuestion}));
    EXPECT_EQ(setup, "Default");
    // Deleting "Yours" took its folder as well as the file in it.
    EXPECT_EQ(test::TreeOf(folder.path + "setups"),
              (std::vector<std::string>{"Fast \xc3\xa9", "Fast \xc3\xa9/launcher.cfg"}));
}

TEST_F(SetupChooserTest, PlayAtOnceLaunchesTheSetUpAndQuitsWithTheGame) {
    setup = kFast;
    Run(true); // no user: nothing is clicked
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(fs::path(runs[0].cwd), fs::path(scratch.dir() + "game b \xc3\xa9"));
    // Run returned with no user to close the window, yet the game must have come to its end first.
    EXPECT_TRUE(runs[0].ended);
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts()[0];
    Settings saved = fast;
    // The counter that moves is that of the set-up started with, here "Fast é".
    saved.titlepic = 1;
    EXPECT_EQ(FileOf(kFast), FormatSettings(saved)) << "quit as Quit does";
}

} // namespace
