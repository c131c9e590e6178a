// The demos dialog: browsing folders, summaries, delete, edit and playback.
#include "demos/demo_info_controls.h"
#include "demos/demos_controls.h"
#include "demos/demos_dialog.h"

#include "box_rows.h"
#include "demos_list.h"
#include "launch/game_folder.h"
#include "list_rows.h"
#include "platform/system.h"
#include "platform/testing/widgets.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/demo_files.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ui::ListBox;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;
using test::ClickDemoRow;
using test::DemoRowOf;

// Gives the tests a writable game folder holding one complete demo, one broken one, a text file
// and nested folders. The base fixture's members exist before this constructor runs, so it can
// write under scratch and change settings before a dialog is made from them. Files a test adds
// before it opens the dialog appear in the same list.
class DemosDialogTest : public test::DemosDialogFixture {
  protected:
    DemosDialogTest() {
        fs::create_directories(game() / "sub" / "deeper");
        // The setting names the IWAD file, not the folder. The dialog is expected to open on the
        // folder around it, so the tests compare the directory line with gameDir().
        settings.gamedir1 = (game() / "zarn2.wad").string();
        test::WriteFile(game() / "zarn2.wad", "IWAD");
        // The chunks come back in other tests: IWAD and PWAD as engine arguments in the playback
        // test, COMM as the summary text that tells this demo from the others.
        test::WriteFile(game() / "good.lmp", test::BareDemo() + test::Chunk("IWAD", "zarn2.wad") +
                                                 test::Chunk("PWAD", "maps/a.wad b.deh") +
                                                 test::Chunk("COMM", "a close one"));
        // Five characters are too few to be read as a demo, so selecting this raises an error. The
        // upper-case extension also checks that the list takes .LMP as well as .lmp.
        test::WriteFile(game() / "BROKEN.LMP", "short");
        test::WriteFile(game() / "notes.txt", "not a demo");
        test::WriteFile(game() / "sub" / "inner.lmp", test::BareDemo());
    }
};

// Walks down into a folder and back out past the start. A single click only selects a folder row;
// a double click opens it.
TEST_F(DemosDialogTest, ListsDemosAndFoldersAndMovesThroughThem) {
    Run([&](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), "Demos");
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir());
        // Folders stand in brackets ahead of these demos, and neither zarn2.wad nor notes.txt may
        // show. The broken demo is listed all the same, as its content matters only once it is
        // selected.
        EXPECT_EQ(test::Rows<ListBox>(w.Item(demos::kList)),
                  (std::vector<std::string>{"[..]", "[sub]", "BROKEN.LMP", "good.lmp"}));
        EXPECT_EQ(w.Item(demos::kInfo).Text(), "");

        ClickDemoRow(w, "[sub]");
        EXPECT_EQ(w.Item(demos::kInfo).Text(), "Not a demo.");
        ClickDemoRow(w, "[sub]", true);
        // The opening folder is shown with a trailing slash, but a subfolder entered by double
        // click is shown without one.
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir() + "sub");
        EXPECT_EQ(test::Rows<ListBox>(w.Item(demos::kList)),
                  (std::vector<std::string>{"[..]", "[deeper]", "inner.lmp"}));
        ClickDemoRow(w, "[..]", true);
        // The first step up leads from sub to game, the second from game to the scratch folder, so
        // browsing is not confined to the game folder.
        ClickDemoRow(w, "[..]", true);
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), scratch.path().string());
        w.Close();
    });
    EXPECT_TRUE(messages.messages.empty());
}

// With gamedir1 directly under the root there is nothing above to go to, so the list must leave
// out the parent row.
TEST_F(DemosDialogTest, TheRootHasNoParentEntry) {
    // If the root is not writable the dialog opens on the user's own game folder instead, and the
    // directory line would not be "/".
    if (!platform::CanCreateFilesIn("/"))
        GTEST_SKIP() << "the root's game folder is the user's own";
    // The test never creates this file; only the folder part of the path counts here.
    settings.gamedir1 = "/zarn2.wad";
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), "/");
        EXPECT_EQ(DemoRowOf(w, "[..]"), -1);
        w.Close();
    });
}

// A demo that cannot be read is reported in a message, while the info field keeps the text of the
// last one that could.
TEST_F(DemosDialogTest, ABrokenDemoLeavesTheGoodOnesSummary) {
    Run([](OpenWindow& w) {
        ClickDemoRow(w, "good.lmp");
        const std::string summary = w.Item(demos::kInfo).Text();
        EXPECT_NE(summary.find("a close one"), std::string::npos) << summary;
        ClickDemoRow(w, "BROKEN.LMP");
        // Compared with the saved text rather than checked for a phrase, so a partly overwritten
        // summary fails too.
        EXPECT_EQ(w.Item(demos::kInfo).Text(), summary);
        w.Close();
    });
    // Fatal, because the next line indexes the first message.
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
}

// Goes through the delete button's cases in one opening: nothing selected, refused, confirmed, and
// nothing selected again because the deletion cleared the selection.
TEST_F(DemosDialogTest, DeleteAsksWithNoAsDefaultAndRemovesTheEntry) {
    Run([&](OpenWindow& w) {
        w.Item(demos::kDelete).Click();
        ClickDemoRow(w, "good.lmp");
        // The recorder gives this answer to the question raised by the next click, so it has to be
        // set before that click.
        messages.answer = MessageAnswer::No;
        w.Item(demos::kDelete).Click();
        EXPECT_TRUE(fs::exists(game() / "good.lmp"));
        messages.answer = MessageAnswer::Yes;
        w.Item(demos::kDelete).Click();
        EXPECT_FALSE(fs::exists(game() / "good.lmp"));
        EXPECT_EQ(DemoRowOf(w, "good.lmp"), -1);
        EXPECT_EQ(w.Item(demos::kInfo).Text(), "Deleted demo file '" + gameDir() + "good.lmp'.");
        // Without a selection the last click on delete has no file to act on, which is why the
        // message list ends as it began.
        EXPECT_EQ(ListBox(w.Item(demos::kList)).CurSel(), -1);
        w.Item(demos::kDelete).Click();
        w.Close();
    });
    const std::string path = gameDir() + "good.lmp";
    const std::string question = "Are you sure to delete the file:\r\n'" + path + "' ?";
    // The whole sequence is compared, with text, icon and buttons: two clicks without a selection
    // give one notice each, and the two clicks on good.lmp ask the same question whatever the
    // answer.
    EXPECT_EQ(messages.messages,
              (std::vector<test::Message>{
                  {"You must select a file!", MessageIcon::None, MessageButtons::Ok},
                  {question, MessageIcon::None, MessageButtons::YesNo},
                  {question, MessageIcon::None, MessageButtons::YesNo},
                  {"You must select a file!", MessageIcon::None, MessageButtons::Ok},
              }));
}

// The summary must be read again from the file after the edit dialog closes, even when that dialog
// was cancelled and stored nothing itself.
TEST_F(DemosDialogTest, EditThenCancelStillRefreshesTheSummary) {
    // The queued actions are used up one per window, in the order the windows open: this one
    // serves the demos dialog, the next one the demo info dialog that it opens.
    user.Then([&](OpenWindow& w) {
        w.Item(demos::kEdit).Click(); // nothing selected
        ClickDemoRow(w, "good.lmp");
        // The click returns only when the demo info dialog has closed, so the second action has
        // already run and the file has its new comment by the next line.
        w.Item(demos::kEdit).Click();
        EXPECT_NE(w.Item(demos::kInfo).Text().find("edited elsewhere"), std::string::npos);
        w.Close();
    });
    user.Then([&](OpenWindow& edit) {
        EXPECT_EQ(edit.Caption(), "Demo info");
        // Another program changes the demo while the user looks at it.
        test::WriteFile(game() / "good.lmp",
                        test::BareDemo() + test::Chunk("COMM", "edited elsewhere"));
        // Leaving through Cancel means that the new text can reach the summary only from the file
        // on disk.
        edit.Item(platform::ui::kIdCancel).Click();
    });
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, "You must select a file!");
}

// Return pressed in the list must end the dialog with the OK result, with no message and with the
// selected demo left in place.
TEST_F(DemosDialogTest, EnterInTheListEndsTheDialogThroughOk) {
    user.Then([&](OpenWindow& w) {
        WindowOf(w)->activateWindow(); // so that the click gives the list the focus
        EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(w)));
        ClickDemoRow(w, "good.lmp");
        w.PressKey(OpenWindow::Key::Return);
        // If Return did nothing, the failure is recorded and the window closed by hand, so that
        // DoModal can still return.
        if (w.IsOpen()) {
            ADD_FAILURE() << "Enter left the dialog open";
            w.Close();
        }
    });
    CDemosDlg dialog(settings, nullptr);
    EXPECT_EQ(dialog.DoModal(), platform::ui::kIdOk);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(game() / "good.lmp"));
}

// Plays a demo by double click and checks that the chunks stored in it, together with the window
// box, turn into engine arguments.
TEST_F(DemosDialogTest, PlaybackByDoubleClickWithTheWindowBox) {
    Run([](OpenWindow& w) {
        w.Item(demos::kPlayback).Click(); // nothing selected
        w.Item(demos::kWindowed).Click();
        // The second click starts playback by itself. The button was pressed only once, before
        // there was a selection, so the single engine run comes from here.
        ClickDemoRow(w, "good.lmp", true);
        w.Close();
    });
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please select a demo from the list"});
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The recorded working folder has no trailing slash while gameDir() has one, hence the added
    // "/".
    EXPECT_EQ(runs[0].cwd + "/", gameDir());
    const std::vector<std::string>& lines = runs[0].lines;
    // Looks for a whole line of the response at whatever position, so this test does not fix the
    // order of the arguments.
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("-IWAD zarn2.wad")) << runs[0].response;
    EXPECT_TRUE(has("-playdemo " + gameDir() + "good.lmp")) << runs[0].response;
    EXPECT_TRUE(has("-win")) << runs[0].response;
    // Both names from the PWAD chunk go into one -file line and stay relative, since the engine
    // runs in the game folder.
    EXPECT_TRUE(has("-file maps/a.wad b.deh")) << runs[0].response;
}

// The demo disappears between selection and playback. The file is opened again at playback, and
// failing to do so must stop the engine from starting.
TEST_F(DemosDialogTest, ADemoThatVanishedIsReportedAndNothingStarts) {
    Run([&](OpenWindow& w) {
        ClickDemoRow(w, "good.lmp");
        // Removed behind the dialog's back, so the row stays listed and selected.
        fs::remove(game() / "good.lmp");
        // Drops whatever was recorded up to here, so that the check below sees the playback's
        // message alone.
        messages.messages.clear();
        w.Item(demos::kPlayback).Click();
        w.Close();
    });
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"File Error: Unable to open " + gameDir() +
                                                         "good.lmp for reading."});
    EXPECT_TRUE(engine.Runs().empty());
}

// The playdemo line of the one engine run there was.
std::string PlayedDemo(const test::FakeEngineLog& engine) {
    // Failures come back as text instead of being asserted here, so the caller's comparison prints
    // either the number of runs or the full response.
    const std::vector<test::EngineRun> runs = engine.Runs();
    if (runs.size() != 1)
        return "runs: " + std::to_string(runs.size());
    for (const std::string& line : runs[0].lines) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (line.rfind("-playdemo ", 0) == 0)
            return line;
    }
    return "no -playdemo in " + runs[0].response;
}

// Folder rows are shown in brackets, so a demo whose name begins with one could be mistaken for a
// folder. Selecting, playing and deleting must all treat it as a file.
TEST_F(DemosDialogTest, ANameInBracketsIsADemoLikeAnyOther) {
    const std::string odd = "[odd].lmp";
    test::WriteFile(game() / odd, test::BareDemo() + test::Chunk("COMM", "odd one"));
    Run([&](OpenWindow& w) {
        // The demo stands between two folder rows, so neither the opening bracket nor the position
        // in the list tells the kinds apart.
        EXPECT_EQ(test::Rows<ListBox>(w.Item(demos::kList)),
                  (std::vector<std::string>{"[..]", odd, "[sub]", "BROKEN.LMP", "good.lmp"}));
        ClickDemoRow(w, odd);
        EXPECT_NE(w.Item(demos::kInfo).Text().find("COMMENTS: odd one"), std::string::npos)
            << w.Item(demos::kInfo).Text();
        ClickDemoRow(w, odd, true);
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir())
            << "a double click plays, it opens no folder";
        messages.answer = MessageAnswer::Yes;
        w.Item(demos::kDelete).Click();
        EXPECT_EQ(w.Item(demos::kInfo).Text(), "Deleted demo file '" + gameDir() + odd + "'.");
        w.Close();
    });
    // Playback came before the deletion, so the engine log still names a file that is gone by now.
    EXPECT_EQ(PlayedDemo(engine), "-playdemo " + gameDir() + odd);
    EXPECT_FALSE(fs::exists(game() / odd));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Are you sure to delete the file:\r\n'" +
                                                         gameDir() + odd + "' ?"});
}

// File names are bytes, and some are not valid UTF-8. The list must show them readably yet still
// lead each action to the exact file.
TEST_F(DemosDialogTest, NamesThatAreNotUtf8AreShownReadablyAndActOnTheirOwnFiles) {
    // Were the invalid byte 0xff simply replaced by U+FFFD, the first name would look just like
    // the second, and an action on one could hit the other.
    const std::string latin = "bad\xff.lmp", mark = "bad\xef\xbf\xbd.lmp"; // ÿ as Latin-1, U+FFFD
    test::WriteFile(game() / latin, test::BareDemo() + test::Chunk("COMM", "latin"));
    test::WriteFile(game() / mark, test::BareDemo() + test::Chunk("COMM", "mark"));
    fs::create_directory(game() / "dir\xfe");
    test::WriteFile(game() / "dir\xfe" / "inner.lmp", test::BareDemo());
    user.Then([&](OpenWindow& w) {
        const platform::ui::Control list = w.Item(demos::kList);
        ASSERT_GE(DemoRowOf(w, latin), 0);
        ASSERT_GE(DemoRowOf(w, mark), 0);
        // DemoRowOf finds the row by its raw bytes, while ShownText gives what the user sees: byte
        // 0xff appears as the Latin-1 letter, and a real U+FFFD stays as it is.
        EXPECT_EQ(test::ShownText(list, DemoRowOf(w, latin)), QString::fromUtf8("bad\u00ff.lmp"));
        EXPECT_EQ(test::ShownText(list, DemoRowOf(w, mark)), QString::fromUtf8("bad\ufffd.lmp"));
        EXPECT_EQ(test::ShownText(list, DemoRowOf(w, "[dir\xfe]")),
                  QString::fromUtf8("[dir\u00fe]"));
        ClickDemoRow(w, latin);
        EXPECT_NE(w.Item(demos::kInfo).Text().find("latin"), std::string::npos);
        ClickDemoRow(w, mark);
        EXPECT_NE(w.Item(demos::kInfo).Text().find("mark"), std::string::npos);
        // Opens the demo info dialog, which the second queued action changes and confirms before
        // this click returns.
        w.Item(demos::kEdit).Click(); // edit the one with the replacement mark in its name
        EXPECT_NE(w.Item(demos::kInfo).Text().find("edited"), std::string::npos);
        ClickDemoRow(w, latin);
        messages.answer = MessageAnswer::Yes;
        w.Item(demos::kDelete).Click();
        // The message carries the readable UTF-8 form of the name, though the file removed has the
        // raw byte in it.
        EXPECT_EQ(w.Item(demos::kInfo).Text(),
                  "Deleted demo file '" + gameDir() + "bad\u00ff.lmp'.");
        EXPECT_EQ(DemoRowOf(w, latin), -1);
        ClickDemoRow(w, mark, true); // played
        // Opening the folder needs the raw byte 0xfe in the path; only the directory line shows it
        // converted.
        ClickDemoRow(w, "[dir\xfe]", true);
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir() + "dir\u00fe");
        EXPECT_EQ(test::Rows<ListBox>(w.Item(demos::kList)),
                  (std::vector<std::string>{"[..]", "inner.lmp"}));
        w.Close();
    });
    user.Then([&](OpenWindow& edit) {
        // The edit dialog shows the name in capitals, with the replacement mark unchanged.
        EXPECT_EQ(edit.Item(demo_info::kFileName).Text(), "BAD\ufffd.LMP");
        EXPECT_EQ(edit.Item(demo_info::kComments).Text(), "mark");
        test::Retype(edit.Item(demo_info::kComments), "edited");
        test::PressOk(edit);
    });
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    EXPECT_FALSE(fs::exists(game() / latin));
    // The whole file is compared: the new comment replaces the old one and the recording before it
    // is untouched.
    EXPECT_EQ(test::ReadFile(game() / mark), test::BareDemo() + test::Chunk("COMM", "edited"));
    EXPECT_EQ(PlayedDemo(engine), "-playdemo " + gameDir() + mark);
}

// Both runs use the same settings object, so a ticked box or an opened folder that was stored
// there would show up in the second dialog.
TEST_F(DemosDialogTest, NothingIsRememberedBetweenOpenings) {
    Run([](OpenWindow& w) {
        w.Item(demos::kWindowed).Click();
        ClickDemoRow(w, "[sub]", true);
        w.Close();
    });
    Run([&](OpenWindow& w) {
        EXPECT_EQ(w.Item(demos::kWindowed).Check(), 0);
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), gameDir());
        EXPECT_EQ(ListBox(w.Item(demos::kList)).CurSel(), -1);
        w.Close();
    });
}

// Game data installed read-only: the dialog opens on the user's folder for the game, where the
// recordings are, and plays them back there.
TEST_F(DemosDialogTest, AReadOnlyGameShowsAndPlaysTheUsersFolder) {
    // The user's folder for this game has a name derived from the game folder's path, given with
    // its trailing slash, and lies in the scratch home.
    const std::string userDir = (home.dataFolder() / UserGameFolderName(gameDir())).string() + "/";
    fs::create_directories(userDir);
    test::WriteFile(fs::path(userDir) / "mine.lmp", test::BareDemo() +
                                                        test::Chunk("IWAD", "zarn2.wad") +
                                                        test::Chunk("PWAD", "maps/a.wad"));
    // Taken before the folder is locked and compared at the end, to show that playback added or
    // removed nothing there.
    const std::vector<std::string> before = test::TreeOf(game());
    const test::ReadOnlyFolder readOnly(game());
    Run([&](OpenWindow& w) {
        EXPECT_EQ(w.Item(demos::kDirectoryLine).Text(), userDir);
        // An extra row leads to the read-only game data, as the dialog did not open there.
        EXPECT_EQ(test::Rows<ListBox>(w.Item(demos::kList)),
                  (std::vector<std::string>{"[..]", "[game data folder]", "mine.lmp"}));
        ClickDemoRow(w, "mine.lmp", true);
        w.Close();
    });
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cwd + "/", userDir);
    // The last three lines are compared in order. The engine runs in the user's folder, so the
    // relative maps/a.wad from the demo becomes a full path into the game folder, and so does the
    // IWAD.
    const std::vector<std::string> tail(runs[0].lines.end() - 3, runs[0].lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-IWAD " + gameDir() + "zarn2.wad",
                                              "-playdemo " + userDir + "mine.lmp",
                                              "-file " + gameDir() + "maps/a.wad"}));
    EXPECT_EQ(test::TreeOf(game()), before);
    // The text after << is evaluated only when the check fails, so front() is reached only if
    // there is a message.
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
}

} // namespace
