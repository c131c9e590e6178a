// The player's engines in the dialogs: the game setup's drop-down, the engines dialog, and the
// controls of options the engine in use cannot be given.
#include "dialogs/advanced_setup_controls.h"
#include "dialogs/advanced_setup_dialog.h"
#include "dialogs/engine_options.h"
#include "dialogs/engines_controls.h"
#include "dialogs/engines_dialog.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/game_setup_dialog.h"
#include "dialogs/multiplayer_sheet.h"
#include "dialogs/program_picker.h"
#include "dialogs/server_page_controls.h"
#include "launch/joystick_service.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "support/make_engine.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::ComboBox;
using platform::ui::ListBox;
using platform::ui::OpenWindow;

namespace {

using test::MakeEngine;

namespace fs = std::filesystem;

std::vector<std::string> ComboRows(const platform::ui::Control& control) {
    ComboBox combo(control);
    std::vector<std::string> rows;
    for (int i = 0; i < combo.Count(); ++i)
        rows.push_back(combo.ItemText(i));
    return rows;
}

std::string ToolTip(const platform::ui::Control& control) {
    return WidgetOf(control)->toolTip().toStdString();
}

// Presses a key with Alt in the window, as the user reaches a control by its access key.
void PressAlt(OpenWindow& w, Qt::Key key) {
    QWidget* window = WindowOf(w);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, key, Qt::AltModifier);
}

class EnginesDialogTest : public testing::Test {
  protected:
    EnginesDialogTest() {
        settings.programpath = "/usr/games/zarn-velmire";
        settings.engines.engines = {
            MakeEngine("Classic", "/opt/classic/classic-engine", "classic")};
    }
    void TearDown() override { ReleaseDirectInput(); }

    int RunGameSetup(std::initializer_list<test::ScriptedUser::Action> actions) {
        for (const auto& action : actions)
            user.Then(action);
        CGameSetupDlg dialog(settings);
        const int result = dialog.DoModal();
        EXPECT_TRUE(user.AllActionsUsed());
        return result;
    }

    Settings settings = DefaultSettings();
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

// The drop-down beside the program field lists the player's engines and the engine in use;
// choosing one shows its program, which OK stores as the engine in use. The weapon order, which
// a classic engine cannot be given, follows the engine shown.
TEST_F(EnginesDialogTest, TheGameSetupChoosesAmongTheEngines) {
    RunGameSetup({[](OpenWindow& w) {
        EXPECT_EQ(ComboRows(w.Item(game_setup::kEngineCombo)),
                  (std::vector<std::string>{"Classic", "zarn-velmire"}));
        EXPECT_EQ(ComboBox(w.Item(game_setup::kEngineCombo)).CurSel(), 1);
        EXPECT_TRUE(w.Item(game_setup::kWeaponOrderButton).IsEnabled());
        w.Item(game_setup::kEngineCombo).SetFocus();
        w.PressKey(OpenWindow::Key::Up);
        EXPECT_EQ(w.Item(game_setup::kProgramEdit).Text(), "/opt/classic/classic-engine");
        EXPECT_FALSE(w.Item(game_setup::kWeaponOrderButton).IsEnabled());
        EXPECT_EQ(ToolTip(w.Item(game_setup::kWeaponOrderButton)), kNoSuchOptionTip);
        test::PressOk(w);
    }});
    EXPECT_EQ(settings.programpath, "/opt/classic/classic-engine");
    EXPECT_EQ(settings.engines.engines.size(), 1u) << "the engine shown with defaults is not kept";
}

// The list, by keyboard: add an engine, name it, pick its program, its options and how it takes
// them; rename the engine in use, which stays in use.
TEST_F(EnginesDialogTest, EnginesAreAddedRenamedAndChangedFromTheKeyboard) {
    user.PickFiles({FAKE_ENGINE_PATH});
    RunGameSetup({[](OpenWindow& w) {
                      w.Item(game_setup::kEnginesButton).Click();
                      EXPECT_EQ(w.Item(game_setup::kProgramEdit).Text(), "/usr/games/zarn-velmire");
                      EXPECT_EQ(ComboRows(w.Item(game_setup::kEngineCombo)),
                                (std::vector<std::string>{"Classic", "Mine", "Fake"}));
                      EXPECT_EQ(ComboBox(w.Item(game_setup::kEngineCombo)).CurSel(), 1);
                      test::PressOk(w);
                  },
                  [](OpenWindow& w) {
                      EXPECT_EQ(w.Caption(), "Engines");
                      ListBox list(w.Item(engines::kList));
                      EXPECT_EQ(list.CurSel(), 1) << "the engine in use first";
                      EXPECT_EQ(w.Item(engines::kName).Text(), "zarn-velmire");
                      test::Retype(w.Item(engines::kName), "Mine");
                      EXPECT_EQ(list.ItemText(1), "Mine");

                      PressAlt(w, Qt::Key_A); // a button's access key clicks it a moment later
                      EXPECT_TRUE(QTest::qWaitFor([&] { return list.Count() == 3; }, 5000));
                      EXPECT_EQ(w.Item(engines::kName).Text(), "New engine");
                      test::Type(w.Item(engines::kName), "Fake"); // the name is selected
                      w.Item(engines::kBrowseProgram).Click();
                      EXPECT_EQ(w.Item(engines::kProgram).Text(), FAKE_ENGINE_PATH);
                      PressAlt(w, Qt::Key_O);
                      w.PressKey(OpenWindow::Key::Down);
                      PressAlt(w, Qt::Key_B);
                      w.PressKey(OpenWindow::Key::Down);
                      test::PressOk(w);
                  }});
    EXPECT_EQ(settings.engines.engines,
              (std::vector<Engine>{
                  MakeEngine("Classic", "/opt/classic/classic-engine", "classic"),
                  MakeEngine("Mine", "/usr/games/zarn-velmire"),
                  MakeEngine("Fake", FAKE_ENGINE_PATH, "classic", OptionPass::CommandLine)}));
    EXPECT_EQ(settings.programpath, "/usr/games/zarn-velmire");
    ASSERT_EQ(user.fileRequests.size(), 1u);
    EXPECT_TRUE(user.fileRequests[0].executablesOnly);
    EXPECT_TRUE(messages.messages.empty());
}

// Removing the engine in use leaves the program field as it was, its engine shown again with the
// defaults; a list with two engines of one name, or one without a program, is not kept.
TEST_F(EnginesDialogTest, RemovingAndWhatCannotBeKept) {
    RunGameSetup({[](OpenWindow& w) {
                      w.Item(game_setup::kEnginesButton).Click();
                      EXPECT_EQ(ComboRows(w.Item(game_setup::kEngineCombo)),
                                (std::vector<std::string>{"zarn-velmire"}));
                      test::PressOk(w);
                  },
                  [&](OpenWindow& w) {
                      ListBox list(w.Item(engines::kList));
                      w.Item(engines::kRemove).Click(); // the engine in use
                      ASSERT_EQ(list.Count(), 1);
                      list.SetCurSel(0);
                      test::Retype(w.Item(engines::kName), "Other");
                      w.Item(engines::kAdd).Click();
                      test::Retype(w.Item(engines::kName), "Other");
                      test::PressOk(w);
                      EXPECT_TRUE(w.IsOpen());
                      test::Retype(w.Item(engines::kName), "Third"); // the first one
                      test::PressOk(w);
                      EXPECT_TRUE(w.IsOpen());
                      list.SetCurSel(1);
                      w.Item(engines::kRemove).Click();
                      w.Item(engines::kRemove).Click();
                      EXPECT_EQ(list.Count(), 0);
                      EXPECT_FALSE(w.Item(engines::kName).IsEnabled());
                      test::PressOk(w);
                  }});
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Two engines are named 'Other'. Give each a name of its own.",
                                    "The engine 'Other' needs a program."}));
    EXPECT_TRUE(settings.engines.engines.empty());
    EXPECT_EQ(settings.programpath, "/usr/games/zarn-velmire");
}

// Options a classic engine cannot be given: their controls disabled, saying why, and their
// settings kept as they were.
TEST_F(EnginesDialogTest, ControlsOfOptionsTheEngineLacksAreDisabledAndKeepTheirSettings) {
    settings.programpath = "/opt/classic/classic-engine";
    settings.displaymode = 2;
    settings.coopsound = 1;
    settings.usejoystick = "Pad";
    settings.svteammode = 1;
    const Settings before = settings;
    {
        test::ScriptedUser advanced;
        advanced.Then([](OpenWindow& w) {
            for (const int id : {advanced_setup::kRenderModeList, advanced_setup::kCoopSound,
                                 advanced_setup::kNoCd, advanced_setup::kJoystickList}) {
                SCOPED_TRACE(id);
                EXPECT_FALSE(w.Item(id).IsEnabled());
                EXPECT_EQ(ToolTip(w.Item(id)), kNoSuchOptionTip);
            }
            EXPECT_TRUE(w.Item(advanced_setup::kNoSound).IsEnabled());
            EXPECT_EQ(ComboBox(w.Item(advanced_setup::kRenderModeList)).CurSel(), 2);
            test::PressOk(w);
        });
        CAdvancedSetupDlg(settings).DoModal();
    }
    settings.mppage = 1;
    {
        test::ScriptedUser multiplayer;
        multiplayer.Then([](OpenWindow& w) {
            for (const int id :
                 {server_page::kTeamPlay, server_page::kTeamDamage, server_page::kNoTime,
                  server_page::kUseFragLimit, server_page::kFragLimit, server_page::kSplitScreen,
                  server_page::kIpx}) {
                SCOPED_TRACE(id);
                EXPECT_FALSE(w.Item(id).IsEnabled());
                EXPECT_EQ(ToolTip(w.Item(id)), kNoSuchOptionTip);
            }
            EXPECT_TRUE(w.Item(server_page::kGameMode).IsEnabled());
            EXPECT_TRUE(w.Item(server_page::kTcpIp).IsEnabled());
            test::PressOk(w);
        });
        CMultiplayerSheet sheet;
        sheet.SetStartPage(1);
        sheet.DoModal(settings);
    }
    EXPECT_EQ(settings.displaymode, before.displaymode);
    EXPECT_EQ(settings.coopsound, before.coopsound);
    EXPECT_EQ(settings.usejoystick, before.usejoystick);
    EXPECT_EQ(settings.svteammode, before.svteammode);

    // The engine in use of the Zarn Velmire set leaves them all as they were.
    settings.programpath = "/usr/games/zarn-velmire";
    test::ScriptedUser advanced;
    advanced.Then([](OpenWindow& w) {
        EXPECT_TRUE(w.Item(advanced_setup::kRenderModeList).IsEnabled());
        EXPECT_TRUE(ToolTip(w.Item(advanced_setup::kRenderModeList)).empty());
        w.Close();
    });
    CAdvancedSetupDlg(settings).DoModal();
}

// The picker opens at the engine in use, else in the first engine folder there is.
TEST(ProgramPickerTest, OpensWhereTheEnginesAre) {
    test::ScratchDir scratch;
    fs::create_directories(scratch.path() / "games");
    fs::create_directories(scratch.path() / "bin");
    fs::create_directory_symlink(scratch.path() / "games", scratch.path() / "linked");
    const std::string missing = scratch.dir() + "missing";
    const std::string games = scratch.dir() + "games";
    const std::string linked = scratch.dir() + "linked";
    const std::string bin = scratch.dir() + "bin";
    EXPECT_EQ(ProgramPickerStart(games + "/engine", {bin}), games + "/engine");
    EXPECT_EQ(ProgramPickerStart(missing + "/engine", {missing, games, bin}), games);
    EXPECT_EQ(ProgramPickerStart("", {missing, linked, bin}), linked);
    EXPECT_EQ(ProgramPickerStart("", {missing}), "");
}

} // namespace
