/*
 * Checks how modal dialogs behave towards a user: which keys and buttons end them, what their
 * controls accept, how they nest and what DoModal returns. A test queues actions with a scripted
 * user and then calls DoModal, which runs the next action once its window is open and returns when
 * the dialog ends. Callbacks set on the test dialog count or refuse what arrives. The actions must
 * therefore be queued, and the callbacks set, before DoModal is called.
 */
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "support/test_support.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::kIdCancel;
using platform::ui::kIdOk;
using platform::ui::OpenWindow;
using test::TestDialog;

namespace {

// Keeps the return value apart from the handler counts, so that a dialog ending with the right
// result but calling its handler twice, or not at all, still fails.
struct Outcome {
    int result;
    int oks;
    int cancels;
};

// Opens the test dialog, lets `act` do what a user does, and counts what reached the dialog.
Outcome RunTestDialog(const std::function<void(OpenWindow&)>& act) {
    test::ScriptedUser user;
    user.Then(act);
    TestDialog dialog;
    Outcome outcome{0, 0, 0};
    dialog.onOk = [&](TestDialog&) { ++outcome.oks; };
    // Returning true lets the cancel go through and close the dialog; false would keep it open.
    dialog.onCancel = [&](TestDialog&) {
        ++outcome.cancels;
        return true;
    };
    outcome.result = dialog.DoModal();
    return outcome;
}

// A table of ways to leave the dialog. Each must reach exactly one handler exactly once and return
// the matching id.
TEST(Dialog, KeysAndButtonsReachOkAndCancel) {
    struct Case {
        const char* name;
        std::function<void(OpenWindow&)> act;
        int result;
        int oks;
        int cancels;
    } cases[] = {
        {"OK button", [](OpenWindow& w) { w.Item(kIdOk).Click(); }, kIdOk, 1, 0},
        {"Cancel button", [](OpenWindow& w) { w.Item(kIdCancel).Click(); }, kIdCancel, 0, 1},
        {"Enter in an edit presses the default button",
         [](OpenWindow& w) {
             w.Item(test_dialog::kName).SetFocus();
             w.PressKey(OpenWindow::Key::Return);
         },
         kIdOk, 1, 0},
        {"Enter in an editable combo presses the default button",
         [](OpenWindow& w) {
             // The text is set first so that Return is pressed in a combo with content, which must
             // still go on to the default button.
             w.Item(test_dialog::kHistory).SetText("typed");
             w.Item(test_dialog::kHistory).SetFocus();
             w.PressKey(OpenWindow::Key::Return);
         },
         kIdOk, 1, 0},
        {"Enter on a focused button presses that button",
         [](OpenWindow& w) {
             // A focused button takes Return for itself, so Cancel wins here over the default OK
             // button.
             w.Item(kIdCancel).SetFocus();
             w.PressKey(OpenWindow::Key::Return);
         },
         kIdCancel, 0, 1},
        {"Enter in a multi-line edit presses the default button",
         [](OpenWindow& w) {
             // A plain Return is not typed into the notes; a line break needs Ctrl, as a later
             // test shows.
             w.Item(test_dialog::kNotes).SetFocus();
             w.PressKey(OpenWindow::Key::Return);
         },
         kIdOk, 1, 0},
        {"Enter with no default button is OK",
         [](OpenWindow& w) {
             // Done through the Qt widget itself. With no default button left, Return must still
             // end in OK.
             qobject_cast<QPushButton*>(WidgetOf(w.Item(kIdOk)))->setDefault(false);
             w.Item(test_dialog::kName).SetFocus();
             w.PressKey(OpenWindow::Key::Return);
         },
         kIdOk, 1, 0},
        {"Escape", [](OpenWindow& w) { w.PressKey(OpenWindow::Key::Escape); }, kIdCancel, 0, 1},
        {"close box", [](OpenWindow& w) { w.Close(); }, kIdCancel, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunTestDialog(c.act);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.oks, c.oks);
        EXPECT_EQ(outcome.cancels, c.cancels);
    }
}

// An editable Qt combo box by default adds the typed text to its rows on Return. The dialog must
// suppress that and still close through OK.
TEST(Dialog, EnterInAnEditableComboAddsNoRow) {
    test::ScriptedUser user;
    // Starts at -1 so that an OK handler that never ran cannot pass for a count of 0.
    int rows = -1;
    user.Then([&](OpenWindow& w) {
        // The keys go to the line edit inside the combo, as real typing does; setting the text
        // directly would not go through the key handling under test.
        auto* edit = WidgetOf(w.Item(test_dialog::kHistory))->findChild<QLineEdit*>();
        edit->setFocus();
        QTest::keyClicks(edit, "typed");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    TestDialog dialog;
    dialog.onOk = [&](TestDialog& d) {
        // Counted inside the OK handler, while the window and its controls still exist.
        rows = platform::ui::ComboBox(d.Item(test_dialog::kHistory)).Count();
        EXPECT_EQ(d.Item(test_dialog::kHistory).Text(), "typed");
    };
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(rows, 0);
}

TEST(Dialog, CtrlEnterTypesALineBreakInAMultiLineEdit) {
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) {
        QWidget* notes = WidgetOf(w.Item(test_dialog::kNotes));
        notes->setFocus();
        QTest::keyClicks(notes, "one");
        // With Ctrl held, Return stays in the edit: the text becomes two lines and the dialog
        // remains open until it is closed below.
        QTest::keyClick(notes, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(notes, "two");
        EXPECT_EQ(w.Item(test_dialog::kNotes).Text(), "one\ntwo");
        EXPECT_TRUE(w.IsOpen());
        w.Close();
    });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

// Two input rules set by the template: one edit drops everything but digits, the other turns its
// text into capitals.
TEST(Dialog, TemplateStylesForDigitsAndCapitals) {
    test::WithOpenDialog([](platform::ui::Form& d) {
        QWidget* digits = WidgetOf(d.Item(test_dialog::kDigits));
        digits->setFocus();
        // Typed key by key so that the filter sees each character: of "a1b2" only 1 and 2 get
        // through.
        QTest::keyClicks(digits, "a1b2");
        EXPECT_EQ(d.Item(test_dialog::kDigits).Text(), "12");
        // Capitals must also apply to text set by the program, not just to typing.
        d.Item(test_dialog::kCapitals).SetText("demo1.lmp");
        EXPECT_EQ(d.Item(test_dialog::kCapitals).Text(), "DEMO1.LMP");
    });
}

// A cancel handler that returns false must hold the dialog open, whether the cancel comes from
// Escape or from the close box. OK still ends it.
TEST(Dialog, CancelThatRefusesKeepsTheDialogOpen) {
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) {
        w.PressKey(OpenWindow::Key::Escape);
        w.Close();
        EXPECT_TRUE(w.IsOpen());
        w.Item(kIdOk).Click();
    });
    TestDialog dialog;
    int refusals = 0;
    dialog.onCancel = [&](TestDialog&) {
        ++refusals;
        return false;
    };
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    // One call for Escape and one for the close box; a refused cancel must not be repeated or
    // skipped.
    EXPECT_EQ(refusals, 2);
}

// Follows one modal dialog opened from a button of another, and records the order in which control
// passes between them.
TEST(Dialog, HandlersByResourceNumberAndNestedModalDialogs) {
    test::ScriptedUser user;
    std::vector<std::string> seen;
    TestDialog outer;
    user.Then([&](OpenWindow& outerWindow) {
        seen.push_back("outer open");
        // Returns only after the inner dialog has ended, which is why "outer again" comes last in
        // the recorded order.
        outerWindow.Item(test_dialog::kNested)
            .Click(); // opens the small dialog modally over this one
        seen.push_back("outer again");
        EXPECT_TRUE(outerWindow.IsOpen());
        outerWindow.Item(kIdOk).Click();
    });
    // Serves the second window to open. It runs while the first action is still waiting inside its
    // click.
    user.Then([&](OpenWindow& inner) {
        seen.push_back("inner open: " + inner.Caption());
        EXPECT_EQ(WindowOf(inner)->parentWidget(), WindowOf(outer)) << "modal over its owner";
        EXPECT_EQ(QApplication::activeModalWidget(), WindowOf(inner));
        inner.Item(kIdOk).Click();
    });
    // Bound to the control's number before the dialog is shown, so it is in place when the window
    // is created.
    outer.OnClicked(test_dialog::kNested, [&] {
        TestDialog inner(test::kSmallDialog, &outer);
        const int result = inner.DoModal();
        seen.push_back("inner result " + std::to_string(result));
        // The dialog object is still alive here, but its window is already gone.
        EXPECT_EQ(WindowOf(inner), nullptr) << "the window goes when the run ends";
    });
    EXPECT_EQ(outer.DoModal(), kIdOk);
    // The inner result is entered before "outer again", as the click handler finishes before the
    // click returns. The 1 is what kIdOk prints as.
    EXPECT_EQ(seen, (std::vector<std::string>{"outer open", "inner open: Small dialog",
                                              "inner result 1", "outer again"}));
    EXPECT_TRUE(user.AllActionsUsed());
}

// The same dialog object is shown twice. A caption set on it beforehand lasts, while text in the
// controls does not.
TEST(Dialog, EveryShowingMakesANewWindowAndKeepsTheCaption) {
    TestDialog dialog;
    dialog.SetCaption("Renamed");
    int inits = 0;
    dialog.onInit = [&](TestDialog& d) {
        ++inits;
        // On the second showing this would read "filled" if the first window's controls were used
        // again.
        EXPECT_EQ(d.Item(test_dialog::kName).Text(), "") << "controls start from the template";
        d.Item(test_dialog::kName).SetText("filled");
    };
    for (int showing = 0; showing < 2; ++showing) {
        // Each showing gets its own user with one action, so exactly one window is expected each
        // time.
        test::ScriptedUser user;
        user.Then([](OpenWindow& w) {
            EXPECT_EQ(w.Caption(), "Renamed");
            EXPECT_EQ(WindowOf(w)->windowTitle().toStdString(), "Renamed");
            w.Close();
        });
        dialog.DoModal();
    }
    EXPECT_EQ(inits, 2);
}

// Ending from the init callback must skip the window altogether and still hand the given value, 7,
// back from DoModal.
TEST(Dialog, EndingDuringInitialisationShowsNothing) {
    test::ScriptedUser user; // no actions: a window that opened would be a failure
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) { d.EndDialog(7); };
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_TRUE(user.openedCaptions.empty());
}

// A number without a template gives -1 and one message naming that number, so the caller can tell
// it from OK and Cancel.
TEST(Dialog, MissingTemplateIsReported) {
    test::MessageRecorder messages;
    TestDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cannot load dialog template 4711."});
}

} // namespace
