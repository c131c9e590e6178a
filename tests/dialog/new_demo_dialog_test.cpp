/*
 * Exercises the dialog that names a freshly recorded demo, using real files in a scratch folder.
 * On OK the dialog appends its chunks to the recording first and only then renames it, asking
 * before it replaces another file. That order explains most expectations here: a refused or failed
 * rename leaves a recording that already has its chunks, while Cancel leaves it untouched. Name
 * plays the usual user and calls Run, and Stored builds the bytes the file must then hold.
 */
#include "demos/new_demo_controls.h"
#include "demos/new_demo_dialog.h"
#include "platform/testing/widgets.h"
#include "support/demo_files.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using platform::MessageButtons;
using platform::MessageIcon;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

// Starts each test with a bare recording, one without chunks. Tests that loop write it anew for
// each case, since a successful run renames it away.
class NewDemoDialogTest : public ::testing::Test {
  protected:
    NewDemoDialogTest() { test::WriteFile(recording, test::BareDemo()); }

    // Opens the dialog on the recording, as the launch fills it; `act` is the user.
    void Run(const std::function<void(OpenWindow&)>& act, const std::string& pwads = "") {
        // A new user for each call, so no action is left over from an earlier one.
        test::ScriptedUser user;
        user.Then(act);
        CNewDemoDlg dialog(nullptr);
        // The fields are filled before DoModal, which takes the proposed name from the path. The
        // other three become the EXEC, IWAD and PWAD chunks.
        dialog.m_demoPath = recording;
        dialog.m_exe = "zarn-velmire";
        dialog.m_iwad = "zarn2.wad";
        dialog.m_pwads = pwads;
        dialog.DoModal();
    }

    // The user types a name and comments and presses OK.
    void Name(const std::string& name, const std::string& comments = "",
              const std::string& pwads = "") {
        Run(
            [&](OpenWindow& w) {
                // The name field opens with a proposal that has to be replaced; the comments start
                // empty.
                test::Retype(w.Item(new_demo::kFileName), name);
                test::Type(w.Item(new_demo::kComments), comments);
                test::PressOk(w);
            },
            pwads);
    }

    // The recording with the chunks the dialog gives it.
    static std::string Stored(const std::string& comments = "", const std::string& pwads = "") {
        // The bytes are compared as a whole, so the order counts: the engine's data unchanged,
        // then EXEC, IWAD, PWAD and COMM. An empty text still has its chunk.
        return test::BareDemo() + test::Chunk("EXEC", "zarn-velmire") +
               test::Chunk("IWAD", "zarn2.wad") + test::Chunk("PWAD", pwads) +
               test::Chunk("COMM", comments);
    }

    std::string Path(const std::string& name) const { return scratch.dir() + name; }

    test::ScratchDir scratch;
    test::MessageRecorder messages;
    // Built from `scratch`, so it must stay below it.
    const std::string recording = scratch.dir() + "tempdemo.lmp";
};

// A name without an extension gets .lmp, so demo1 becomes demo1.lmp, while demo1.dem keeps its
// own. Spaces in the name and line breaks in the comments come through unchanged.
TEST_F(NewDemoDialogTest, NamesTheRecordingAndStoresAllFourChunks) {
    struct Case {
        const char* typed;
        const char* file;
        const char* comments;
        const char* pwads;
    } cases[] = {
        {"demo1", "demo1.lmp", "won by Kim", "maps.wad extra.deh"},
        {"demo1.dem", "demo1.dem", "", ""}, // empty texts still give their chunks
        {"Final Round", "Final Round.lmp", "line one\nline two", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::WriteFile(recording, test::BareDemo());
        Name(c.typed, c.comments, c.pwads);
        // The recording is moved, not copied.
        EXPECT_FALSE(fs::exists(recording));
        EXPECT_EQ(test::ReadFile(Path(c.file)), Stored(c.comments, c.pwads));
        fs::remove(Path(c.file));
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(NewDemoDialogTest, ProposesTheRecordingsNameWithinItsLimits) {
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(new_demo::kFileName).Text(), "tempdemo");
        EXPECT_EQ(WidgetOf(w.Item(new_demo::kFileName))->toolTip(),
                  "Enter a filename for the new demo");
        EXPECT_EQ(WidgetOf(w.Item(new_demo::kComments))->toolTip(),
                  "Enter comments about this demo, for example the name of the winner!");
        // Six characters too many here and four below; the fields take the first 64 and 256 and
        // ignore the rest.
        test::Retype(w.Item(new_demo::kFileName), std::string(70, 'n'));
        test::Type(w.Item(new_demo::kComments), std::string(260, 'c'));
        EXPECT_EQ(w.Item(new_demo::kFileName).Text(), std::string(64, 'n'));
        EXPECT_EQ(w.Item(new_demo::kComments).Text(), std::string(256, 'c'));
        w.Close();
    });
}

// The dialog opens in its name field with the proposed name selected: a name typed at once
// replaces it, and Enter confirms.
TEST_F(NewDemoDialogTest, ANameTypedAtOnceReplacesTheProposedOne) {
    Run([](OpenWindow& w) {
        auto* name = qobject_cast<QLineEdit*>(WidgetOf(w.Item(new_demo::kFileName)));
        ASSERT_TRUE(name);
        EXPECT_EQ(WindowOf(w)->focusWidget(), name);
        EXPECT_EQ(name->selectedText(), "tempdemo");
        QWidget* focused = WindowOf(w)->focusWidget();
        // Sent straight to the focused field with no click or selection first, since that is what
        // the test is about.
        QTest::keyClicks(focused, "Zo");
        // The letter goes in as the event's text with no key of its own, and the file's name must
        // then carry it as UTF-8.
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString::fromUtf8("ë"),
                            Qt::NoModifier);
        QTest::keyClicks(focused, "'s run");
        w.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_FALSE(fs::exists(recording));
    EXPECT_EQ(test::ReadFile(Path("Zoë's run.lmp")), Stored());
    EXPECT_TRUE(messages.messages.empty());
}

// A link planted at the recording's name: nothing is written through it, and it keeps its name.
TEST_F(NewDemoDialogTest, ALinkAtTheRecordingsNameIsNotWrittenThrough) {
    // The target holds a proper demo, so its content gives no reason to refuse it and a single
    // added chunk would show.
    const std::string target = Path("profile");
    test::WriteFile(target, test::BareDemo());
    // The name must be free, as a link cannot be created over an existing file.
    fs::remove(recording);
    fs::create_symlink(target, recording);
    Name("demo1", "won");
    EXPECT_EQ(test::ReadFile(target), test::BareDemo());
    EXPECT_TRUE(fs::is_symlink(recording));
    // When the chunks cannot be written the dialog does not go on to rename.
    EXPECT_FALSE(fs::exists(Path("demo1.lmp")));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "File Error: Unable to open " + recording +
                                    " for writing.\r\nIt is a symbolic link, not a regular file."});
}

// Yes replaces the older demo and closes the dialog. No keeps both files and leaves the dialog
// open with the texts still in it, so the user can choose another name.
TEST_F(NewDemoDialogTest, ExistingDestinationIsReplacedOnlyOnYes) {
    const std::string question = "The file '" + Path("demo1.lmp") + "' already exists, overwrite ?";
    for (auto answer : {platform::MessageAnswer::No, platform::MessageAnswer::Yes}) {
        const bool yes = answer == platform::MessageAnswer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        test::WriteFile(recording, test::BareDemo());
        test::WriteFile(Path("demo1.lmp"), "older demo");
        messages.messages.clear();
        messages.answer = answer;
        bool stayedOpen = false;
        Run([&](OpenWindow& w) {
            test::Retype(w.Item(new_demo::kFileName), "demo1");
            test::Type(w.Item(new_demo::kComments), "rematch");
            test::PressOk(w);
            // Noted inside the action, because the dialog is closed in both cases once Run
            // returns.
            stayedOpen = w.IsOpen();
            if (stayedOpen) {
                EXPECT_EQ(w.Item(new_demo::kFileName).Text(), "demo1");
                EXPECT_EQ(w.Item(new_demo::kComments).Text(), "rematch");
                // The chunks are in the recording already.
                EXPECT_EQ(test::ReadFile(recording), Stored("rematch"));
                // After No the test has to close the dialog itself, or DoModal would not return.
                w.Close();
            }
        });
        const test::Message asked{question, MessageIcon::None, MessageButtons::YesNo};
        // The question is asked once and nothing else is reported, whichever the answer.
        EXPECT_EQ(messages.messages, std::vector<test::Message>{asked});
        EXPECT_EQ(stayedOpen, !yes);
        EXPECT_EQ(fs::exists(recording), !yes);
        EXPECT_EQ(test::ReadFile(Path("demo1.lmp")), yes ? Stored("rematch") : "older demo");
    }
}

// The destination is the recording itself, so there is nothing to replace and no question to ask.
// "./tempdemo" spells the same file differently, which a plain comparison of the names would miss.
TEST_F(NewDemoDialogTest, KeepingTheRecordingsOwnNameKeepsTheRecording) {
    messages.answer = platform::MessageAnswer::Yes; // would delete the recording if asked
    for (const char* typed : {"tempdemo", "tempdemo.lmp", "./tempdemo"}) {
        SCOPED_TRACE(typed);
        test::WriteFile(recording, test::BareDemo());
        Name(typed, "kept");
        EXPECT_EQ(test::ReadFile(recording), Stored("kept"));
    }
    EXPECT_TRUE(messages.messages.empty());
}

// Nothing is written before OK, so even typed comments leave no trace.
TEST_F(NewDemoDialogTest, CancelLeavesTheRecordingAsTheEngineWroteIt) {
    Run([](OpenWindow& w) {
        test::Retype(w.Item(new_demo::kFileName), "demo1");
        test::Type(w.Item(new_demo::kComments), "never mind");
        w.Item(platform::ui::kIdCancel).Click();
    });
    EXPECT_EQ(test::ReadFile(recording), test::BareDemo());
    EXPECT_FALSE(fs::exists(Path("demo1.lmp")));
}

// A failed step gives a warning and then the system's reason as a second message. With a folder at
// the destination that happens twice: deleting it fails with EISDIR, the rename is tried all the
// same and fails with EEXIST. In both rename cases the recording keeps its name and already has
// its chunks.
TEST_F(NewDemoDialogTest, FailuresAreReportedAndTheRecordingStays) {
    using M = test::Message;
    const std::string destination = Path("demo1.lmp");
    const std::string deleteText = "Could not delete file '" + destination + "'";
    const M renameFailed{"Could not rename the demo to '" + Path("nowhere/demo1.lmp") + "'",
                         MessageIcon::Warning, MessageButtons::Ok};
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* typed;
        std::vector<M> expected;
        std::string recordingAfter; // empty: no recording
    } cases[] = {
        {"the recording is missing",
         [&] { fs::remove(recording); },
         "demo1",
         {{"File Error: Unable to open " + recording + " for writing.", MessageIcon::Error,
           MessageButtons::Ok}},
         ""},
        {"the rename fails",
         [] {},
         "nowhere/demo1",
         {renameFailed, {std::strerror(ENOENT), MessageIcon::Information, MessageButtons::Ok}},
         Stored()},
        {"the destination cannot be deleted",
         [&] { fs::create_directory(destination); },
         "demo1",
         {{"The file '" + destination + "' already exists, overwrite ?", MessageIcon::None,
           MessageButtons::YesNo},
          {deleteText, MessageIcon::Warning, MessageButtons::Ok},
          {std::strerror(EISDIR), MessageIcon::Information, MessageButtons::Ok},
          {"Could not rename the demo to '" + destination + "'", MessageIcon::Warning,
           MessageButtons::Ok},
          {std::strerror(EEXIST), MessageIcon::Information, MessageButtons::Ok}},
         Stored()},
    };
    // The last case needs a Yes to get as far as the deletion.
    messages.answer = platform::MessageAnswer::Yes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before `prepare` runs, which may remove it again. The folder made by the last
        // case is not removed, so a case added after it would find it at the destination.
        test::WriteFile(recording, test::BareDemo());
        messages.messages.clear();
        c.prepare();
        Name(c.typed);
        EXPECT_EQ(messages.messages, c.expected);
        EXPECT_EQ(test::ReadFile(recording), c.recordingAfter);
    }
}

} // namespace
