// The start map lists of the single map dialog and the server page, read from the game data,
// and the response file both show before OK.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "box_rows.h"
#include "dialogs/client_page_controls.h"
#include "dialogs/multiplayer_sheet.h"
#include "dialogs/server_page_controls.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/single_map_dialog.h"
#include "launch/game_slots.h"
#include "platform/network.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "support/wad_files.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Returns the combo box's rows in list order, so comparing the result with a Names value checks
// the order and the number of rows as well as the names.
Names Rows(const OpenWindow& w, int id) {
    return test::Rows<platform::ui::ComboBox>(w.Item(id));
}

// Types `text` as test::Type does; a letter beyond ASCII comes as a key press carrying it.
void TypeText(platform::ui::Control control, const std::string& text) {
    QWidget* widget = WidgetOf(control);
    widget->setFocus();
    // Walks UTF-16 units, not the bytes of the string. The ö of zwölf.wad is two bytes in UTF-8
    // but one QChar, so it arrives as one key press.
    for (const QChar c : QString::fromStdString(text)) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
    }
}

// Gives the control the focus before the key, as a user who tabs to it would. The focus stays
// there afterwards, so the control used before has lost it by then. The control must exist, since
// its widget is used unchecked.
void Key(platform::ui::Control control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    WidgetOf(control)->setFocus();
    QTest::keyClick(WidgetOf(control), key, modifiers);
}

// A game folder with a blank in its name, holding an IWAD with only MAP03, MAP07 and MAP09, and
// two add-ons with MAP12: one beside it, one with a non-ASCII name in a folder of its own.
class GameDataMapsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Makes the game folder too, as the parent of this one, so the files below have a place to
        // go.
        fs::create_directories(gameDir / "add ons");
        test::WriteFile(gameDir / "zarn2.wad",
                        test::WadBytes("IWAD", test::MapLumps({"MAP03", "MAP07", "MAP09"})));
        for (const fs::path& file : {gameDir / "add ons" / "zwölf.wad", gameDir / "maps12.wad"})
            test::WriteFile(file, test::WadBytes("PWAD", test::MapLumps({"MAP12"})));
        // Set here and not where it is declared: settingsDir comes before scratch in the class, so
        // scratch does not exist yet when settingsDir is initialised.
        settingsDir = scratch.dir();
        settings.programpath = FAKE_ENGINE_PATH;
        settings.gamedir1 = (gameDir / "zarn2.wad").string();
        // A fixed answer replaces the real address lookup, so the tests do not depend on the
        // network of the machine. The resolver belongs to the process and not to this fixture,
        // which is why TearDown puts an empty one back.
        platform::SetAddressResolver(
            {[] {
                 return platform::HostAddress{platform::HostLookup::Found, "192.168.1.20"};
             },
             {}});
    }
    void TearDown() override { platform::SetAddressResolver({}); }

    // Reads the file from the game folder, not from the settings folder. Call it after a run and
    // before the next one, because both launches use the same file name.
    std::string ResponseFile() const { return test::ReadFile(gameDir / "zarnargs.tmp"); }

    // From the main window: `button`, then `act` in the dialog or sheet it opens; the launcher
    // quits after the game.
    void RunFromMainWindow(int button, const std::function<void(OpenWindow&)>& act) {
        // Queues both actions before DoModal blocks: the first plays in the main window, the
        // second in the window that the click opens. If act confirms with Return the game is
        // launched; the response file can be read once this method has returned.
        SaveSettings(settingsDir, settings); // no first-run welcome
        // Click comes back after the opened window has closed, so Escape reaches the main window
        // and ends the outer DoModal.
        user.Then([button](OpenWindow& main) {
            main.Item(button).Click();
            main.PressKey(OpenWindow::Key::Escape);
        });
        user.Then(act);
        CLauncherDlg dialog({settingsDir, false}, settings, false);
        dialog.DoModal();
        EXPECT_TRUE(user.AllActionsUsed());
    }

    // Opens the dialog directly, without a main window around it and without saving the settings
    // first. DoModal returns when the dialog closes, so act has to close it; the callers do so
    // with Escape.
    int RunSingleMap(const std::function<void(OpenWindow&)>& act) {
        user.Then(act);
        return CSingleMapDlg(settings, nullptr).DoModal();
    }

    Settings settings = DefaultSettings();
    std::string settingsDir;
    // Has to stay above gameDir and engine, whose initialisers use it. Members are destroyed in
    // reverse order, so the folder also outlives the engine log inside it.
    test::ScratchDir scratch;
    const fs::path gameDir = scratch.path() / "Zarn Spiele";
    // The quotes are part of the text: the folder name holds a blank, and without them the path
    // could be read as two names. It is relative to the game folder.
    const std::string addOn = "\"add ons/zwölf.wad\"";
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

// Runs the same launch twice from one fixture. The first run has no stored map and takes the first
// row, MAP03; the second picks the last row, MAP12, which comes from the add-on and not from the
// IWAD. Both times the text shown before OK must equal the file written, character for character.
TEST_F(GameDataMapsTest, TheIwadsAndTheAddOnsMapsAreListedAndTheFirstUseLaunchesTheFirst) {
    settings.spuseaddfiles = 1;
    settings.spaddfiles = addOn;
    std::string preview;
    RunFromMainWindow(main_dialog::kSingleMap, [&](OpenWindow& w) {
        EXPECT_EQ(Rows(w, single_map::kMap), (Names{"MAP03", "MAP07", "MAP09", "MAP12"}));
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP03");
        // Copied while the dialog is open, because the control is gone once Return has closed it.
        preview = w.Item(single_map::kResponseFile).Text();
        w.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_NE(ResponseFile().find("+map \"MAP03\"\n"), std::string::npos) << ResponseFile();
    EXPECT_EQ(ResponseFile(), preview);

    RunFromMainWindow(main_dialog::kSingleMap, [&](OpenWindow& w) {
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP03") << "the map stored last time";
        // End jumps to the last of the four rows, the one that the add-on contributes.
        Key(w.Item(single_map::kMap), Qt::Key_End);
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP12");
        preview = w.Item(single_map::kResponseFile).Text();
        w.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_NE(ResponseFile().find("+map \"MAP12\"\n"), std::string::npos) << ResponseFile();
    EXPECT_EQ(ResponseFile(), preview);
    // The log spans both runs, one launch for each Return.
    EXPECT_EQ(engine.Runs().size(), 2u);
    EXPECT_TRUE(messages.messages.empty());
}

// Changes the add-on text by typing, clearing, unticking and browsing, and checks the list after
// each change. The selection is kept while its map is still listed, and falls back to the first
// row when it is not.
TEST_F(GameDataMapsTest, TheSingleMapListFollowsTheAddOnText) {
    RunSingleMap([&](OpenWindow& w) {
        const Names iwad{"MAP03", "MAP07", "MAP09"};
        EXPECT_EQ(Rows(w, single_map::kMap), iwad);
        // Space ticks the box, which starts unticked, so the text typed next counts.
        Key(w.Item(single_map::kUseAddFiles), Qt::Key_Space);
        // The text arrives letter by letter, so the list also passes through unfinished names such
        // as "add on. These must not raise a message; the check at the end of the test covers
        // that.
        TypeText(w.Item(single_map::kAddFiles), addOn);
        EXPECT_EQ(Rows(w, single_map::kMap), (Names{"MAP03", "MAP07", "MAP09", "MAP12"}));
        Key(w.Item(single_map::kMap), Qt::Key_Down);
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP07");
        // Emptying the field takes MAP12 out again. MAP07 comes from the IWAD, so it survives the
        // rebuilt list.
        test::Retype(w.Item(single_map::kAddFiles), "");
        EXPECT_EQ(Rows(w, single_map::kMap), iwad);
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP07") << "the chosen map stays chosen";

        TypeText(w.Item(single_map::kAddFiles), addOn);
        // Selects MAP12, which the next key removes from the list by unticking the box although
        // the text stays in the field.
        Key(w.Item(single_map::kMap), Qt::Key_End);
        Key(w.Item(single_map::kUseAddFiles), Qt::Key_Space); // the add-on files are no longer used
        EXPECT_EQ(Rows(w, single_map::kMap), iwad);
        EXPECT_EQ(w.Item(single_map::kMap).Text(), "MAP03")
            << "a map that went away gives the first";

        Key(w.Item(single_map::kUseAddFiles), Qt::Key_Space);
        test::Retype(w.Item(single_map::kAddFiles), "");
        // The answer is queued before the browse button is pressed, because the picker asks for it
        // during that key press.
        user.PickFiles({(gameDir / "maps12.wad").string()});
        Key(w.Item(single_map::kBrowseAddFiles), Qt::Key_Space);
        // The full path that was picked is shortened to one relative to the game folder. It has no
        // blank, so it gets no quotes.
        EXPECT_EQ(w.Item(single_map::kAddFiles).Text(), "maps12.wad");
        EXPECT_EQ(Rows(w, single_map::kMap), (Names{"MAP03", "MAP07", "MAP09", "MAP12"}));
        w.PressKey(OpenWindow::Key::Escape);
    });
    EXPECT_TRUE(messages.messages.empty());
}

// Covers an IWAD that is missing, one without a map and one with a broken header. The fixed list
// then replaces the IWAD's maps, while maps from a readable add-on are still appended. No message
// appears for any of these cases.
TEST_F(GameDataMapsTest, DataThatCannotBeReadOrHoldsNoMapGivesTheFixedList) {
    // MAP01 is followed directly by LINEDEFS, and THINGS stands before it, so the name alone does
    // not make it a map. If it counted, the list would hold just MAP01 instead of the fixed names.
    test::WriteFile(gameDir / "nomaps.wad",
                    test::WadBytes("IWAD", {"PLAYPAL", "THINGS", "MAP01", "LINEDEFS"}));
    // Writes a header and nothing after it, with the largest signed 32-bit number in it. A reader
    // that trusted this number would run far past the end of the file; the expected result is the
    // fixed list.
    test::WriteFile(gameDir / "hostile.wad", test::WadHeader("IWAD", 0x7FFFFFFF, 12));
    test::WriteFile(gameDir / "extra.wad", test::WadBytes("PWAD", test::MapLumps({"MAP33"})));
    const Names maps = MapNames(GAME_MAPS);
    Names withExtra = maps;
    withExtra.push_back("MAP33");
    // The add-on switch is on in each case, so an empty addFiles also shows that switching it on
    // without a file is harmless. The first and last rows both lack their IWAD but expect
    // different lists: the choice follows the file name, zarn.wad giving the episodic maps.
    const struct Case {
        const char* iwad;
        const char* addFiles;
        Names rows;
    } cases[] = {
        {"missing.wad", "", maps},
        {"nomaps.wad", "", maps},
        {"hostile.wad", "", maps},
        {"missing.wad", "extra.wad", withExtra},
        {"zarn.wad", "", MapNames(GAME_EPISODIC4)}, // a missing episodic IWAD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iwad + std::string(" + ") + c.addFiles);
        settings.gamedir1 = (gameDir / c.iwad).string();
        settings.spuseaddfiles = 1;
        settings.spaddfiles = c.addFiles;
        // Clears the stored map so that each case starts without one and the first row must be
        // selected.
        settings.spmap = "";
        RunSingleMap([&](OpenWindow& w) {
            EXPECT_EQ(Rows(w, single_map::kMap), c.rows);
            EXPECT_EQ(w.Item(single_map::kMap).Text(), c.rows.front())
                << "no stored map: the first";
            w.PressKey(OpenWindow::Key::Escape);
        });
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameDataMapsTest, TheSinglePreviewIsReadOnlyCopyableAndFollowsEveryOption) {
    RunSingleMap([&](OpenWindow& w) {
        // Goes down to the Qt widget because the read-only state is a property of QPlainTextEdit.
        auto* box = qobject_cast<QPlainTextEdit*>(WidgetOf(w.Item(single_map::kResponseFile)));
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isReadOnly());
        const std::string first = w.Item(single_map::kResponseFile).Text();
        // The expected line has 16 characters with its line end: 5 for -IWAD, 1 blank, 9 for
        // zarn2.wad and the newline. The file is named without its folder, although gamedir1 holds
        // the full path.
        EXPECT_EQ(first.substr(0, 16), "-IWAD zarn2.wad\n");
        EXPECT_NE(first.find("+map \"MAP03\"\n"), std::string::npos) << first;

        // One step down from the first skill, stored as 0, selects row 1. The response file counts
        // from 1, hence -skill 2 below.
        Key(w.Item(single_map::kSkill), Qt::Key_Down);
        Key(w.Item(single_map::kNoMonsters), Qt::Key_Space);
        Key(w.Item(single_map::kUseCommandLine), Qt::Key_Space); // additional options
        test::Type(w.Item(single_map::kCommandLine), "+color red");
        const std::string changed = w.Item(single_map::kResponseFile).Text();
        for (const char* line : {"+color red\n", "-skill 2\n", "-nomonsters\n"})
            EXPECT_NE(changed.find(line), std::string::npos) << line << " in " << changed;

        Key(w.Item(single_map::kResponseFile), Qt::Key_A, Qt::ControlModifier);
        Key(w.Item(single_map::kResponseFile), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), changed);
        // The whole text is still selected from Ctrl+A, so in a writable box the cut would empty
        // it and the typing would replace it. An unchanged text therefore rules out both.
        Key(w.Item(single_map::kResponseFile), Qt::Key_X, Qt::ControlModifier);
        test::Type(w.Item(single_map::kResponseFile), "typed");
        EXPECT_EQ(w.Item(single_map::kResponseFile).Text(), changed) << "nothing typed reaches it";
        w.PressKey(OpenWindow::Key::Escape);
    });
    // The options were changed in the dialog and shown in the preview, but the dialog was left
    // with Escape, so the settings must still hold their defaults.
    EXPECT_EQ(settings.spskill, 0) << "the preview stores nothing";
    EXPECT_EQ(settings.spnomonsters, 0);
    EXPECT_EQ(settings.spcmdline, "");
    EXPECT_EQ(settings.spcmbcmdline, "");
}

// Slot 7 does not exist, so slot 0 supplies the maps. The list is rebuilt with every letter typed,
// and a report on each rebuild would flood the user.
TEST_F(GameDataMapsTest, ASelectionOutOfRangeIsReportedOnlyWhenTheDialogOpens) {
    settings.gamedir = 7;
    RunSingleMap([&](OpenWindow& w) {
        // Counted inside the dialog, after it has opened, so that the later comparison sees just
        // the messages that editing adds.
        const size_t opening = messages.messages.size();
        EXPECT_GE(opening, 1u);
        EXPECT_EQ(Rows(w, single_map::kMap), (Names{"MAP03", "MAP07", "MAP09"}))
            << "slot 0 stands in";
        Key(w.Item(single_map::kUseAddFiles), Qt::Key_Space);
        TypeText(w.Item(single_map::kAddFiles), addOn);
        EXPECT_EQ(Rows(w, single_map::kMap).size(), 4u);
        EXPECT_EQ(messages.messages.size(), opening);
        w.PressKey(OpenWindow::Key::Escape);
    });
    // Slot 0 was used for display; the stored number is left as it was.
    EXPECT_EQ(settings.gamedir, 7);
}

// Checks the server page as the single map dialog is checked above, with one difference: no box is
// ticked here, as the add-on text alone brings MAP12 into the list.
TEST_F(GameDataMapsTest, TheServerListFollowsItsAddOnTextAndItsPreviewIsWhatOkWrites) {
    // Makes the sheet open on its second page, the server page, which the action asserts before it
    // touches a control.
    settings.mppage = 1;
    std::string preview;
    RunFromMainWindow(main_dialog::kMultiplayer, [&](OpenWindow& sheet) {
        ASSERT_EQ(sheet.ActivePage(), 1);
        EXPECT_EQ(Rows(sheet, server_page::kMap), (Names{"MAP03", "MAP07", "MAP09"}));
        EXPECT_EQ(sheet.Item(server_page::kMap).Text(), "MAP03") << "no stored map: the first";
        TypeText(sheet.Item(server_page::kAddFiles), addOn);
        EXPECT_EQ(Rows(sheet, server_page::kMap), (Names{"MAP03", "MAP07", "MAP09", "MAP12"}));
        Key(sheet.Item(server_page::kMap), Qt::Key_End);
        Key(sheet.Item(server_page::kUseTimeLimit), Qt::Key_Space);
        Key(sheet.Item(server_page::kTimeLimit), Qt::Key_Up); // the spin's arrow key: 1 to 2
        Key(sheet.Item(server_page::kSplitScreen), Qt::Key_Space);
        preview = sheet.Item(server_page::kResponseFile).Text();
        for (const char* line : {"+map \"MAP12\"\n", "-timer 2\n", "-splitscreen\n"})
            EXPECT_NE(preview.find(line), std::string::npos) << line << " in " << preview;
        sheet.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_EQ(ResponseFile(), preview);
}

// Leaves mppage at its default, which opens the client page. The file's order is fixed and not
// that of the clicks: split screen is ticked last but is written before the address.
TEST_F(GameDataMapsTest, TheClientPreviewIsWhatOkWrites) {
    std::string preview;
    RunFromMainWindow(main_dialog::kMultiplayer, [&](OpenWindow& sheet) {
        ASSERT_EQ(sheet.ActivePage(), 0);
        // With no server given, -connect is still written, followed by a blank and nothing else.
        EXPECT_EQ(sheet.Item(client_page::kResponseFile).Text(), "-IWAD zarn2.wad\n-connect \n");
        Key(sheet.Item(client_page::kConnectServer), Qt::Key_Space); // connect to the given server
        test::Type(sheet.Item(client_page::kServerAddress), "10.0.0.2");
        Key(sheet.Item(client_page::kSplitScreen), Qt::Key_Space);
        preview = sheet.Item(client_page::kResponseFile).Text();
        EXPECT_EQ(preview, "-IWAD zarn2.wad\n-splitscreen\n-connect 10.0.0.2\n");
        sheet.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_EQ(ResponseFile(), preview);
}

} // namespace
