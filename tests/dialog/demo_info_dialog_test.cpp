/*
 * Runs the demo information dialog on small demo files and compares the bytes on disk afterwards.
 * The dialog shows the EXEC, IWAD, PWAD and COMM chunks behind a demo as text fields and writes
 * them back on OK. It is held to one main rule: a field whose text did not change keeps its bytes,
 * whatever their length or encoding. The two table-driven tests write a file, run the dialog with
 * a scripted act and read the file again.
 */
#include "demos/demo_info_controls.h"
#include "demos/demo_info_dialog.h"
#include "platform/testing/widgets.h"
#include "support/demo_files.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <QWidget>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

class DemoInfoDialogTest : public ::testing::Test {
  protected:
    // The act is queued first because DoModal blocks until the window is closed, so an act has to
    // end by closing it. The path is set before that too, as the fields are already filled when
    // the act begins.
    void Run(const std::function<void(OpenWindow&)>& act) {
        test::ScriptedUser user;
        user.Then(act);
        CDemoInfoDlg dialog(nullptr);
        dialog.m_demoPath = demo;
        dialog.DoModal();
    }

    // Has to stay above `demo`: members are initialised in order of declaration, and `demo` is
    // built from this folder's path.
    test::ScratchDir scratch;
    test::MessageRecorder messages;
    const std::string demo = scratch.dir() + "demo1.lmp";
};

// The chunks stand in the order the dialog is expected to write them. "zarn-velmire" has 12
// characters, exactly what the Exe field takes.
std::string AllFour() {
    return test::Chunk("EXEC", "zarn-velmire") + test::Chunk("IWAD", "zarn2.wad") +
           test::Chunk("PWAD", "maps.wad") + test::Chunk("COMM", "first try");
}

// An emptied field loses its chunk instead of leaving an empty one, and a newly filled one goes to
// its fixed place: an IWAD typed into a file with EXEC and PWAD lands between them.
TEST_F(DemoInfoDialogTest, WritesTheChunksOnlyWhenAFieldWasEdited) {
    using test::Chunk;
    const std::string bare = test::BareDemo();
    // Both are longer than their fields let a user type, 20 against 12 and 1100 against 1024, so
    // cutting them on loading would show.
    const std::string longExe(20, 'e'), longPwads(1100, 'p');
    const std::string overlong = bare + Chunk("EXEC", longExe) + Chunk("PWAD", longPwads);
    struct Case {
        const char* name;
        std::string before;
        std::function<void(OpenWindow&)> act;
        std::string after;
    } cases[] = {
        {"no chunks, OK without typing", bare,
         [](OpenWindow& w) {
             EXPECT_EQ(w.Item(demo_info::kFileName).Text(), "DEMO1.LMP");
             for (int id :
                  {demo_info::kExe, demo_info::kIwad, demo_info::kPwads, demo_info::kComments})
                 EXPECT_EQ(w.Item(id).Text(), "") << id;
             test::PressOk(w);
         },
         bare},
        {"comments typed into a bare demo", bare,
         [](OpenWindow& w) {
             test::Type(w.Item(demo_info::kComments), "fun");
             test::PressOk(w);
         },
         bare + Chunk("COMM", "fun")},
        {"Exe cleared", bare + AllFour(),
         [](OpenWindow& w) {
             EXPECT_EQ(w.Item(demo_info::kPwads).Text(), "maps.wad");
             test::Retype(w.Item(demo_info::kExe), "");
             test::PressOk(w);
         },
         bare + Chunk("IWAD", "zarn2.wad") + Chunk("PWAD", "maps.wad") +
             Chunk("COMM", "first try")},
        {"over-long chunks shown whole, OK without typing", overlong,
         [&](OpenWindow& w) {
             EXPECT_EQ(w.Item(demo_info::kExe).Text(), longExe);
             EXPECT_EQ(w.Item(demo_info::kPwads).Text(), longPwads);
             test::PressOk(w);
         },
         overlong},
        {"over-long chunks kept whole when another field is edited", overlong,
         [](OpenWindow& w) {
             test::Type(w.Item(demo_info::kIwad), "zarn.wad");
             test::PressOk(w);
         },
         bare + Chunk("EXEC", longExe) + Chunk("IWAD", "zarn.wad") + Chunk("PWAD", longPwads)},
        {"Cancel after typing", bare + AllFour(),
         [](OpenWindow& w) {
             test::Retype(w.Item(demo_info::kExe), "other");
             test::Type(w.Item(demo_info::kComments), " and more");
             w.Item(platform::ui::kIdCancel).Click();
         },
         bare + AllFour()},
        {"close box after typing", bare,
         [](OpenWindow& w) {
             test::Type(w.Item(demo_info::kComments), "typed");
             w.Close();
         },
         bare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFile(demo, c.before);
        Run(c.act);
        EXPECT_EQ(test::ReadFile(demo), c.after);
    }
    EXPECT_TRUE(messages.messages.empty());
}

// The user goes to the end of the field and takes back `count` characters.
void EraseAtEnd(platform::ui::Control control, int count) {
    WidgetOf(control)->setFocus();
    // Ctrl+End reaches the end of the whole text; End alone would stop at the end of the current
    // line in a multi-line field.
    QTest::keyClick(WidgetOf(control), Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(WidgetOf(control), Qt::Key_Backspace);
}

TEST_F(DemoInfoDialogTest, FieldsTheUserDidNotChangeGoBackByteForByte) {
    using test::Chunk;
    const std::string bare = test::BareDemo();
    // Shown in the field, this has "é", "ÿ" and plain line feeds. Writing the shown text back as
    // UTF-8 would turn those two bytes into four and lose the carriage returns, so kept and
    // converted bytes can be told apart.
    const std::string latin = "line one\r\nlatin \xe9\xff\r\nend"; // Latin-1 bytes, CR LF
    struct Case {
        const char* name;
        std::string before;
        std::function<void(OpenWindow&)> act;
        std::string after;
    } cases[] = {
        {"Exe edited beside Latin-1, CR LF and an empty chunk",
         bare + Chunk("EXEC", "zarn") + Chunk("IWAD", "zarn\xb2.wad") + Chunk("PWAD", "") +
             Chunk("COMM", latin),
         [](OpenWindow& w) {
             EXPECT_EQ(w.Item(demo_info::kIwad).Text(), "zarn\u00b2.wad");
             EXPECT_EQ(w.Item(demo_info::kComments).Text(), "line one\nlatin \u00e9\u00ff\nend");
             // The empty PWAD chunk has to survive this edit: a field that was empty from the
             // start is not one the user cleared.
             test::Retype(w.Item(demo_info::kExe), "zarn-gl");
             test::PressOk(w);
         },
         bare + Chunk("EXEC", "zarn-gl") + Chunk("IWAD", "zarn\xb2.wad") + Chunk("PWAD", "") +
             Chunk("COMM", latin)},
        {"comments edited beside an over-long Exe",
         bare + Chunk("EXEC", "zarn-velmire-engine") + Chunk("COMM", "old"),
         [](OpenWindow& w) {
             test::Retype(w.Item(demo_info::kComments), "new");
             test::PressOk(w);
         },
         bare + Chunk("EXEC", "zarn-velmire-engine") + Chunk("COMM", "new")},
        {"a field typed back to what it showed", bare + Chunk("COMM", latin),
         [](OpenWindow& w) {
             // What counts is the text at OK, not whether keys were pressed: "end" is erased and
             // typed again, so the original bytes stay.
             EraseAtEnd(w.Item(demo_info::kComments), 3);
             test::Type(w.Item(demo_info::kComments), "end");
             test::PressOk(w);
         },
         bare + Chunk("COMM", latin)},
        {"an edited field takes the typed text", bare + Chunk("COMM", "caf\xe9\r\nau lait"),
         [](OpenWindow& w) {
             EraseAtEnd(w.Item(demo_info::kComments), 4);
             test::Type(w.Item(demo_info::kComments), "noir");
             test::PressOk(w);
         },
         bare + Chunk("COMM", "caf\u00e9\nau noir")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFile(demo, c.before);
        Run(c.act);
        EXPECT_EQ(test::ReadFile(demo), c.after);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoInfoDialogTest, FieldsHaveTheirLimitsAndToolTips) {
    test::WriteFile(demo, test::BareDemo());
    struct Field {
        int id;
        size_t limit;
        const char* toolTip;
    } fields[] = {
        {demo_info::kExe, 12, "The name of the Zarn EXE that was used to record the demo."},
        {demo_info::kIwad, 12, "The name of the main WAD file used when recording the demo."},
        {demo_info::kPwads, 1024,
         "The list of WAD files that might have been used when recording the demo."},
        {demo_info::kComments, 256,
         "Enter your comments. This is to help you remember what the demo was about."},
    };
    Run([&](OpenWindow& w) {
        for (const Field& f : fields) {
            SCOPED_TRACE(f.id);
            // Three characters too many are typed; for Exe 15 go in and the first 12 stay.
            test::Type(w.Item(f.id), std::string(f.limit + 3, 'x'));
            EXPECT_EQ(w.Item(f.id).Text(), std::string(f.limit, 'x'));
            EXPECT_EQ(WidgetOf(w.Item(f.id))->toolTip().toStdString(), f.toolTip);
        }
        w.Close();
    });
}

// No file is written first, so loading fails. That is reported once, the dialog still opens, and
// OK on untouched fields must not write, since writing could create the file.
TEST_F(DemoInfoDialogTest, ADemoThatCannotBeReadShowsEmptyFieldsAndIsNotCreated) {
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(demo_info::kComments).Text(), "");
        test::PressOk(w);
    });
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"File Error: Unable to open " + demo + " for reading."});
    EXPECT_FALSE(fs::exists(demo));
}

} // namespace
