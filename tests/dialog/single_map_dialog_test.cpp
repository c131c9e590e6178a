/*
 * Drives the single map dialog, the picker for additional files and a whole launch from the main
 * window by means of a scripted user. The actions are queued before the modal call, because
 * DoModal comes back only once the window has closed; each action therefore also closes its
 * window. Settings carry the data both ways: a test fills them in, the dialog shows them, and the
 * test reads them, or the response file made from them, afterwards.
 */
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "controls/control_helpers.h"
#include "dialogs/browse_add_files.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/single_map_dialog.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/fifo.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "support/worked_example.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

#include <QApplication>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

// The dialog works on the fixture's own settings, so a test sets fields before Run and checks the
// same fields after it.
class SingleMapTest : public testing::Test {
  protected:
    // The picker test relies on this path: its start folder and its relative names follow from
    // /games/zarn2/.
    void SetUp() override { settings.gamedir1 = "/games/zarn2/zarn2.wad"; }

    // Opens the dialog, lets `act` work in it, and returns the dialog's result.
    int Run(const std::function<void(OpenWindow&)>& act) {
        // Queued first, since DoModal blocks until the dialog ends; `act` must therefore end it
        // itself, with Return or Escape.
        user.Then(act);
        CSingleMapDlg dialog(settings, nullptr);
        return dialog.DoModal();
    }

    Settings settings = DefaultSettings();
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

TEST_F(SingleMapTest, DefaultsShowTheFirstSkillAndOkStoresIt) {
    // Lower case on purpose: the dialog shows the name as MAP07, and OK stores that spelling in
    // place of this one.
    settings.spmap = "map07";
    const int result = Run([](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), "Start single player");
        EXPECT_EQ(w.Item(single_map::kSkill).Text(), "I'm too young to die");
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP07");
        // The text boxes and their buttons stay disabled until the tick box they belong to is
        // ticked, as the click on kUseCommandLine shows for its pair.
        EXPECT_FALSE(w.Item(single_map::kCommandLine).IsEnabled());
        EXPECT_FALSE(w.Item(single_map::kConsoleHelp).IsEnabled());
        EXPECT_FALSE(w.Item(single_map::kAddFiles).IsEnabled());
        EXPECT_FALSE(w.Item(single_map::kBrowseAddFiles).IsEnabled());
        w.Item(single_map::kUseCommandLine).Click();
        EXPECT_TRUE(w.Item(single_map::kCommandLine).IsEnabled());
        EXPECT_TRUE(w.Item(single_map::kConsoleHelp).IsEnabled());
        w.Item(single_map::kRecordDemo).Click();
        w.Item(single_map::kCommandLine).SetText("+fraglimit 3");
        w.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_EQ(result, platform::ui::kIdOk);
    EXPECT_EQ(settings.spskill, 1);
    EXPECT_EQ(settings.spmap, "MAP07");
    EXPECT_EQ(settings.spusecmdline, 1);
    EXPECT_EQ(settings.sprecorddemo, 1);
    EXPECT_EQ(settings.spcmdline, "+fraglimit 3");
    // The typed text is stored twice, as the current text and in the list of earlier ones, which
    // here holds nothing else.
    EXPECT_EQ(settings.spcmbcmdline, "+fraglimit 3");
    EXPECT_EQ(settings.spuseaddfiles, 0);
}

// Record demo and Respawn monsters share Alt+R: the key moves the focus from one to the other
// and ticks neither; Space then ticks the one that has it.
TEST_F(SingleMapTest, AltRMovesTheFocusBetweenItsTwoBoxes) {
    Run([](OpenWindow& w) {
        QWidget* window = WindowOf(w);
        window->activateWindow();
        // QApplication::focusWidget() gives null while no window of the program is active, so the
        // keys have to wait for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* record = WidgetOf(w.Item(single_map::kRecordDemo));
        QWidget* respawn = WidgetOf(w.Item(single_map::kRespawnMonsters));
        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        // Which box comes first is left open; the later checks are relative to it. A second press
        // must reach the other box and a third must come back.
        QWidget* first = QApplication::focusWidget();
        EXPECT_TRUE(first == record || first == respawn);
        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), first == record ? respawn : record);
        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(w.Item(single_map::kRecordDemo).Check(), 0);
        EXPECT_EQ(w.Item(single_map::kRespawnMonsters).Check(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(w.Item(first == record ? single_map::kRecordDemo : single_map::kRespawnMonsters)
                      .Check(),
                  1);
        w.PressKey(OpenWindow::Key::Escape);
    });
}

TEST_F(SingleMapTest, CancelStoresNothingAndTextsComeBackUnticked) {
    settings.spskill = 4;
    settings.spaddfiles = "kept.wad";
    // A tab separates the entries of a stored list.
    settings.spcmbaddfiles = "old.wad\tkept.wad";
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(single_map::kSkill).Text(), "Ultra-Violence");
        EXPECT_EQ(w.Item(single_map::kAddFiles).Text(), "kept.wad");
        // One tick and one text are changed, so that Escape has to drop both kinds of edit.
        w.Item(single_map::kNoMonsters).Click();
        w.Item(single_map::kAddFiles).SetText("typed.wad");
        w.PressKey(OpenWindow::Key::Escape);
    });
    EXPECT_EQ(settings.spnomonsters, 0);
    EXPECT_EQ(settings.spaddfiles, "kept.wad");
    EXPECT_EQ(settings.spskill, 4);
}

// A FIFO planted in the selected slot under an episodic name: the dialog opens with the fixed
// list of the game, never waiting on the FIFO.
TEST_F(SingleMapTest, AFifoInTheGameSlotDoesNotHoldTheDialogUp) {
    test::ScratchDir scratch;
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a dialog
    // that read this file for its map names would hang here.
    test::Fifo fifo(scratch.path() / "zarn.wad");
    settings.gamedir1 = scratch.dir() + "zarn.wad";
    // Shows that the action ran at all; otherwise the checks inside it would be skipped without a
    // failure.
    bool opened = false;
    Run([&](OpenWindow& w) {
        opened = true;
        EXPECT_TRUE(fifo.Done()) << "the dialog waited on the FIFO as it opened";
        const platform::ui::ComboBox maps(w.Item(single_map::kMap));
        // Four episodes of nine maps make 36 entries, so index 35 is the last, E4M9.
        EXPECT_EQ(maps.Count(), 36);
        EXPECT_EQ(maps.ItemText(35), "E4M9");
        w.PressKey(OpenWindow::Key::Escape);
    });
    EXPECT_TRUE(opened);
}

// Each case puts `before` into the control, lets the picker return `picked`, and compares the
// control's text and the messages. Names under the IWAD folder lose that prefix, whatever its
// case, and others keep their full path; a name with a blank is put in quotes.
TEST_F(SingleMapTest, AddFilesPickerNamesFilesRelativeToTheIwadFolder) {
    const std::string folder = "/games/zarn2/";
    // The limit cases turn on the full path, though only the relative name is added: 13 characters
    // of text, a space and 190 make 204, which fits, while 14 make 205, which is refused. The
    // separating space stays in the text even then.
    const std::string deep(171, 'd'); // 190 characters with its folder and name
    // The two quotes count as well: 11 + 1 + 190 + 2 = 204 fits and 12 + 1 + 190 + 2 = 205 does
    // not.
    const std::string blank = std::string(169, 'd') + "/f g.wad"; // 190 too, and quoted
    struct Case {
        const char* name;
        std::string before;
        std::vector<std::string> picked;
        std::string after;
        std::vector<std::string> messages;
    } cases[] = {
        {"three in the IWAD folder",
         "",
         {folder + "a.wad", folder + "b.wad", folder + "c.deh"},
         "a.wad b.wad c.deh",
         {}},
        {"outside and below the folder",
         "x.wad",
         {"/elsewhere/o.wad", folder + "sub/s.wad", "/GAMES/ZARN2/UP.WAD"},
         "x.wad /elsewhere/o.wad sub/s.wad UP.WAD",
         {}},
        {"a text ending in a space gets no second one",
         "x.wad ",
         {folder + "y.wad"},
         "x.wad y.wad",
         {}},
        {"the full path counts against the limit",
         std::string(14, 'e'),
         {folder + deep + "/f.wad"},
         std::string(14, 'e') + " ",
         {"There are too many files selected, try to free some space in\r\nthe additional files "
          "text box"}},
        {"one character less fits",
         std::string(13, 'e'),
         {folder + deep + "/f.wad"},
         std::string(13, 'e') + " " + deep + "/f.wad",
         {}},
        {"cancelled: the text stays as typed", "typed text", {}, "typed text", {}},
        {"a name with blanks is quoted",
         "",
         {folder + "My Mod v2.wad", folder + "mymod.wad"},
         "\"My Mod v2.wad\" mymod.wad",
         {}},
        {"a typed quoted name stays one name",
         "\"typed one.wad\"",
         {folder + "sub dir/x.wad", "/else where/y.wad"},
         "\"typed one.wad\" \"sub dir/x.wad\" \"/else where/y.wad\"",
         {}},
        {"a name holding a quote is not added",
         "x.wad",
         {folder + "say \"hi\".wad", folder + "c.wad"},
         "x.wad c.wad",
         {"The file name '" + folder +
          "say \"hi\".wad' holds a double quote or a line break, which cannot be passed to the "
          "engine.\r\nThe file is not added."}},
        {"the quotes count against the limit",
         std::string(12, 'e'),
         {folder + blank},
         std::string(12, 'e') + " ",
         {"There are too many files selected, try to free some space in\r\nthe additional files "
          "text box"}},
        {"one character less fits with its quotes",
         std::string(11, 'e'),
         {folder + blank},
         std::string(11, 'e') + " \"" + blank + "\"",
         {}},
        {"the text counts in characters",
         "ééééééééééééé",
         {folder + deep + "/f.wad"},
         "ééééééééééééé " + deep + "/f.wad",
         {}},
    };
    // The limit cases sit one character either side of the edge, so they prove something only
    // while both paths are exactly 190 long.
    ASSERT_EQ((folder + deep + "/f.wad").size(), 190u);
    ASSERT_EQ((folder + blank).size(), 190u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives through all cases, so texts of the previous one have to go first.
        messages.messages.clear();
        // The answer is queued before the picker opens; an empty list plays the cancelled picker.
        user.PickFiles(c.picked);
        user.Then([&](OpenWindow& w) {
            w.Item(test_dialog::kHistory).SetText(c.before);
            BrowseAddFiles(*w.form(), test_dialog::kHistory, TextLimit(&Settings::spaddfiles),
                           settings);
            EXPECT_EQ(w.Item(test_dialog::kHistory).Text(), c.after);
            w.Close();
        });
        test::TestDialog().DoModal();
        EXPECT_EQ(messages.Texts(), c.messages);
        // Guards the back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(user.fileRequests.empty());
        EXPECT_EQ(user.fileRequests.back().start, folder);
        EXPECT_TRUE(user.fileRequests.back().multiSelect);
    }
}

} // namespace

namespace {

// From the main window: Single map..., OK, the engine runs, the new demo is left unnamed; the
// response file is the one the settings call for.
TEST(SingleMapLaunch, WritesTheResponseFileOfTheSettings) {
    test::ScratchDir scratch;
    // The response file is written into this folder, so it has to exist before the launch.
    std::filesystem::create_directories(scratch.path() / "Zarn2");
    const std::string settingsDir = scratch.dir();
    Settings settings = DefaultSettings();
    settings.programpath = FAKE_ENGINE_PATH;
    // With 1 here the launch uses gamedir2, and the response file ends up beside that IWAD.
    settings.gamedir = 1;
    settings.gamedir2 = scratch.dir() + "Zarn2/zarn2.wad";
    test::UseWorkedExampleSettings(settings);
    SaveSettings(settingsDir, settings); // the main window loads what it finds
    const test::FakeEngineLog engine(scratch.path() / "engine.log");

    test::MessageRecorder messages;
    test::ScriptedUser user;
    // Each window that opens takes the next action, so the queue follows the order of opening:
    // main window, single map, new demo. The click returns only after the two inner dialogs are
    // done, and then the main window closes.
    user.Then([](OpenWindow& main) {
        main.Item(main_dialog::kSingleMap).Click();
        main.Close();
    });
    // Return accepts the dialog as loaded, so the response file reflects the saved settings alone.
    user.Then([](OpenWindow& singleMap) { singleMap.PressKey(OpenWindow::Key::Return); });
    user.Then([](OpenWindow& newDemo) {
        EXPECT_EQ(newDemo.Caption(), "New demo");
        newDemo.Close();
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    // An unused action means that a dialog never opened, and the checks within it never ran.
    EXPECT_TRUE(user.AllActionsUsed());
    // front() is evaluated only if the check fails, when there is at least one message.
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
    EXPECT_EQ(test::ReadFile(scratch.path() / "Zarn2/zarnargs.tmp"), test::kSingleMapExample);
}

} // namespace
