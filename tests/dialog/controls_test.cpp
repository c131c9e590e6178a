/*
 * Drives list boxes, combo box, tree, slider, edits, picture and file picker as Qt widgets and
 * checks what they show, store and report. Tests of plain state act on the form WithOpenDialog
 * gives them. Tests of events attach handlers to a TestDialog, queue a ScriptedUser step and call
 * DoModal, which returns once the step has closed the window. The file picker blocks too, so a
 * zero-delay QTimer is started before the request and does its work inside the picker's event
 * loop.
 */
#include "box_rows.h"
#include "list_rows.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/slider.h"
#include "platform/ui/tree_view.h"
#include "support/test_support.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace platform::ui;
using test::TestDialog;
using test::WithOpenDialog;

namespace {

// The sorted list puts bracketed rows first and orders the rest without regard to case, so
// "alpha.LMP" comes before "Beta.lmp", where byte order would put the capital B first. The plain
// list keeps the order of insertion.
TEST(Controls, SortedAndUnsortedListBoxes) {
    WithOpenDialog([](Form& dialog) {
        for (int id : {test_dialog::kSortedList, test_dialog::kPlainList})
            for (const char* row : {"file.lmp", "[..]", "Beta.lmp", "[sub]", "alpha.LMP", "2.lmp"})
                ListBox(dialog.Item(id)).AddString(row);
        EXPECT_EQ(test::Rows<ListBox>(dialog.Item(test_dialog::kSortedList)),
                  (std::vector<std::string>{"[..]", "[sub]", "2.lmp", "alpha.LMP", "Beta.lmp",
                                            "file.lmp"}));
        EXPECT_EQ(test::Rows<ListBox>(dialog.Item(test_dialog::kPlainList)),
                  (std::vector<std::string>{"file.lmp", "[..]", "Beta.lmp", "[sub]", "alpha.LMP",
                                            "2.lmp"}));
        ListBox all(dialog.Item(test_dialog::kPlainList));
        all.SetContent({"b", "[z]", "A"});
        EXPECT_EQ(test::Rows<ListBox>(dialog.Item(test_dialog::kPlainList)),
                  (std::vector<std::string>{"b", "[z]", "A"}));
        ListBox list(dialog.Item(test_dialog::kSortedList));
        list.SetContent(test::Rows<ListBox>(dialog.Item(test_dialog::kSortedList)));
        EXPECT_EQ(test::Rows<ListBox>(dialog.Item(test_dialog::kSortedList)),
                  (std::vector<std::string>{"[..]", "[sub]", "2.lmp", "alpha.LMP", "Beta.lmp",
                                            "file.lmp"}))
            << "all at once gives the order one by one gives";
        list.SetCurSel(2);
        EXPECT_EQ(list.CurSel(), 2);
        // With six rows the valid indexes are 0 to 5; 99 clears the selection instead of keeping
        // row 2 or stopping at the last row.
        list.SetCurSel(99);
        EXPECT_EQ(list.CurSel(), -1);
        list.DeleteString(0);
        EXPECT_EQ(list.ItemText(0), "[sub]");
    });
}

// Handlers are attached before the window opens, so a program's change that was reported would
// land in `events`. Apart from the double click's, they read their control's state when called, so
// the final list checks order and values together.
TEST(Controls, UserSelectionsReachHandlersButTheProgramsDoNot) {
    TestDialog dialog;
    std::vector<std::string> events;
    dialog.OnSelChange(test_dialog::kSortedList, [&] {
        events.push_back("list " +
                         std::to_string(ListBox(dialog.Item(test_dialog::kSortedList)).CurSel()));
    });
    dialog.OnDoubleClick(test_dialog::kSortedList, [&] { events.push_back("double"); });
    dialog.OnSelChange(test_dialog::kChoice, [&] {
        events.push_back("combo " +
                         std::to_string(ComboBox(dialog.Item(test_dialog::kChoice)).CurSel()));
    });
    dialog.OnSelChange(test_dialog::kTopicTree, [&] {
        events.push_back(
            "tree " + TreeView::Title(TreeView(dialog.Item(test_dialog::kTopicTree)).Selected()));
    });
    dialog.OnChange(test_dialog::kName,
                    [&] { events.push_back("typed " + dialog.Item(test_dialog::kName).Text()); });
    dialog.OnClicked(test_dialog::kOption, [&] {
        events.push_back("check " + std::to_string(dialog.Item(test_dialog::kOption).Check()));
    });
    test::ScriptedUser user;
    user.Then([&](OpenWindow& w) {
        Form& d = *w.form();
        ListBox list(d.Item(test_dialog::kSortedList));
        list.AddString("one");
        list.AddString("two");
        list.SetCurSel(0);
        ComboBox combo(d.Item(test_dialog::kChoice));
        combo.AddString("x");
        combo.AddString("y");
        combo.SetCurSel(0);
        TreeView tree(d.Item(test_dialog::kTopicTree));
        TreeItem node = tree.Insert(kTreeRoot, "node", TreePlacement::Last);
        d.Item(test_dialog::kName).SetText("set");
        d.Item(test_dialog::kOption).SetCheck(1);
        EXPECT_TRUE(events.empty()) << "the program's own changes are not the user's";

        test::ClickListRow(d.Item(test_dialog::kSortedList), 1, true);
        auto* comboWidget = qobject_cast<QComboBox*>(WidgetOf(d.Item(test_dialog::kChoice)));
        comboWidget->setFocus();
        QTest::keyClick(comboWidget, Qt::Key_Down);
        // No key or click reaches the tree here: the expected "tree node" follows from this call,
        // so Select does run the handler, unlike SetCurSel on the list and combo above.
        tree.Select(node);
        auto* edit = qobject_cast<QLineEdit*>(WidgetOf(d.Item(test_dialog::kName)));
        edit->setFocus();
        QTest::keyClicks(edit, "!");
        d.Item(test_dialog::kOption).Click();
        w.Close();
    });
    dialog.DoModal();
    EXPECT_EQ(events, (std::vector<std::string>{"list 1", "double", "combo 1", "tree node",
                                                "typed set!", "check 0"}));
}

// The rows as the user works them: typing a name's first letters chooses it, the arrow keys
// move on, and the choice stays with its row as rows come and go before it.
TEST(Controls, ListBoxTypingArrowsAndChangingRows) {
    TestDialog dialog;
    std::vector<int> chosen;
    dialog.OnSelChange(test_dialog::kSortedList, [&] {
        chosen.push_back(ListBox(dialog.Item(test_dialog::kSortedList)).CurSel());
    });
    test::ScriptedUser user;
    user.Then([&](OpenWindow& w) {
        Form& d = *w.form();
        ListBox list(d.Item(test_dialog::kSortedList));
        // Sorting gives [sub], alpha.lmp, bad\xff.lmp, Beta.lmp, gamma.lmp at 0 to 4. The numbers
        // travel with their rows: the 1 of "[sub]" goes from input position 1 to row 0, the 7 to
        // row 2.
        list.SetContent(std::vector<ListRow>{
            {"gamma.lmp"}, {"[sub]", 1}, {"Beta.lmp"}, {"alpha.lmp"}, {"bad\xff.lmp", 7}});
        EXPECT_EQ(list.ItemData(0), 1) << "[sub]";
        // The byte 0xff is not valid UTF-8, so a plain UTF-8 conversion to QString and back would
        // change this name.
        EXPECT_EQ(list.ItemText(2), "bad\xff.lmp");
        EXPECT_EQ(list.ItemData(2), 7);
        QWidget* view = WidgetOf(d.Item(test_dialog::kSortedList));
        view->setFocus();
        // "b" picks the first match, bad\xff.lmp at 2, and "be" moves on to Beta.lmp at 3, so two
        // keys make two reports. Down adds the third, 4.
        QTest::keyClicks(view, "be");
        EXPECT_EQ(list.ItemText(list.CurSel()), "Beta.lmp");
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(list.ItemText(list.CurSel()), "gamma.lmp");
        const size_t reported = chosen.size();
        // The return value is the row's sorted place. "[a]" goes in at 0, so the selected
        // gamma.lmp moves from 4 to 5, and back to 4 when row 0 is deleted.
        EXPECT_EQ(list.AddString("[a]"), 0);
        EXPECT_EQ(list.ItemText(list.CurSel()), "gamma.lmp");
        list.DeleteString(0);
        EXPECT_EQ(list.ItemText(list.CurSel()), "gamma.lmp");
        list.DeleteString(list.CurSel());
        EXPECT_EQ(list.CurSel(), -1) << "no neighbour takes the deleted row's place";
        EXPECT_EQ(chosen.size(), reported) << "the program's own changes are not the user's";
        w.Close();
    });
    dialog.DoModal();
    EXPECT_EQ(chosen, (std::vector<int>{2, 3, 4}));
}

// A position outside the range is held at the nearer end: with 0 to 10, 20 reads back as 10 and -3
// as 0.
TEST(Controls, SliderKeepsToItsRange) {
    WithOpenDialog([](Form& dialog) {
        Slider slider(dialog.Item(test_dialog::kLevel));
        slider.SetRange(0, 10);
        for (auto [set, want] : {std::pair{5, 5}, {20, 10}, {-3, 0}}) {
            slider.SetPos(set);
            EXPECT_EQ(slider.Pos(), want);
        }
    });
}

// Sorted placement orders siblings without regard to case, while Last appends. "b" comes before
// "B2" because it is a prefix of it once case is ignored; byte order would give A, B2, b, c.
TEST(Controls, TreeInsertSortedOrLast) {
    WithOpenDialog([](Form& dialog) {
        TreeView tree(dialog.Item(test_dialog::kTopicTree));
        TreeItem sorted = tree.Insert(kTreeRoot, "Sorted", TreePlacement::Last, 1);
        TreeItem last = tree.Insert(kTreeRoot, "Last", TreePlacement::Last, 2);
        for (const char* title : {"b", "A", "c", "B2"}) {
            tree.Insert(sorted, title, TreePlacement::Sorted);
            tree.Insert(last, title, TreePlacement::Last);
        }
        auto titles = [&](TreeItem parent) {
            std::vector<std::string> result;
            for (int i = 0; i < tree.ChildCount(parent); ++i)
                result.push_back(TreeView::Title(tree.Child(parent, i)));
            return result;
        };
        EXPECT_EQ(titles(kTreeRoot), (std::vector<std::string>{"Sorted", "Last"}));
        EXPECT_EQ(titles(sorted), (std::vector<std::string>{"A", "b", "B2", "c"}));
        EXPECT_EQ(titles(last), (std::vector<std::string>{"b", "A", "c", "B2"}));
        EXPECT_EQ(TreeView::Data(last), 2u);
        EXPECT_EQ(TreeView::Parent(tree.Child(last, 0)), last);
        // A top-level item has kTreeRoot as its parent, the same value Insert takes, so a walk
        // upwards can stop on that comparison.
        EXPECT_EQ(TreeView::Parent(last), kTreeRoot);
    });
}

TEST(Controls, ModifiedFlagFollowsTheUser) {
    WithOpenDialog([](Form& dialog) {
        for (int id : {test_dialog::kName, test_dialog::kNotes}) {
            SCOPED_TRACE(id);
            Control control = dialog.Item(id);
            control.SetText("start");
            EXPECT_FALSE(control.IsModified());
            WidgetOf(control)->setFocus();
            QTest::keyClicks(WidgetOf(control), "x");
            EXPECT_TRUE(control.IsModified());
            control.SetText("again");
            EXPECT_FALSE(control.IsModified()) << "setting the text clears the flag";
        }
        // A typing limit that follows a longer text down keeps the flag and the cursor.
        Control limited = dialog.Item(test_dialog::kName);
        limited.SetText("a longer text");
        // QLineEdit::setMaxLength cuts text that is too long: a plain 4 on these 13 characters
        // would leave "a lo". The text has to stay whole.
        limited.LimitText(4);
        auto* edit = qobject_cast<QLineEdit*>(WidgetOf(limited));
        edit->setCursorPosition(2);
        // Delete at position 2 takes out the "l" and leaves 12 characters, still above the limit.
        // It counts as the user's edit, and the cursor must not jump to the end.
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(limited.Text(), "a onger text");
        EXPECT_TRUE(limited.IsModified());
        EXPECT_EQ(edit->cursorPosition(), 2);

        // Multi-line edits: typing stops at the limit, a longer text from the program stays.
        Control notes = dialog.Item(test_dialog::kNotes);
        // The loop above left "again" here, five characters and so already over the limit set
        // next; the typing check needs an empty field.
        notes.SetText("");
        notes.LimitText(4);
        WidgetOf(notes)->setFocus();
        // "abcd" fills the four places, then "e" and "f" are dropped. QPlainTextEdit has no length
        // limit of its own, so LimitText has to supply one.
        QTest::keyClicks(WidgetOf(notes), "abcdef");
        EXPECT_EQ(notes.Text(), "abcd");
        notes.SetText("a longer text");
        QTest::keyClicks(WidgetOf(notes), "x");
        EXPECT_EQ(notes.Text(), "a longer text");
    });
}

TEST(Controls, PicturesAndTabStops) {
    WithOpenDialog([](Form& dialog) {
        Control picture = dialog.Item(test_dialog::kTitlePicture);
        // ShowBitmap answers false for a number it cannot show. The ASSERT on 120 ends the test
        // before the label is read without a picture.
        EXPECT_FALSE(picture.ShowBitmap(999));
        ASSERT_TRUE(picture.ShowBitmap(120));
        const QPixmap shown = qobject_cast<QLabel*>(WidgetOf(picture))->pixmap();
        EXPECT_EQ(shown.size(), QSize(320, 200));

        Control notes = dialog.Item(test_dialog::kNotes);
        // Tab stops are given in quarters of an average character's width, as in Windows dialog
        // units: 16 / 4 = 4 characters, whatever the font.
        notes.SetTabStops(16);
        auto* plain = qobject_cast<QPlainTextEdit*>(WidgetOf(notes));
        EXPECT_DOUBLE_EQ(plain->tabStopDistance(),
                         QFontMetrics(plain->font()).averageCharWidth() * 4.0);
    });
}

// Labels and pattern lists alternate between "|" signs, and ";" separates patterns, with the space
// after it dropped: "*.wad; *.deh" gives two. The closing "||" may be missing, and an empty string
// gives no filters rather than one empty filter.
TEST(FileDialog, FilterStrings) {
    using Filters = std::vector<std::pair<std::string, std::vector<std::string>>>;
    struct {
        const char* filter;
        Filters want;
    } cases[] = {
        {"WAD files (*.wad)|*.wad||", {{"WAD files (*.wad)", {"*.wad"}}}},
        {"Add-ons|*.wad; *.deh|All files|*.*||",
         {{"Add-ons", {"*.wad", "*.deh"}}, {"All files", {"*.*"}}}},
        {"No end|*.lmp", {{"No end", {"*.lmp"}}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ParseFileFilter(c.filter), c.want);
    }
}

// "*.*" lists every file, one without an extension too; each filter lists its own files.
TEST(FileDialog, StarDotStarListsEveryFile) {
    test::ScratchDir scratch;
    for (const char* name : {"zarn2.wad", "README", "B.DEH", "My Mod.wad"})
        test::WriteFile(scratch.path() / name, "x");
    using Names = std::vector<std::string>;
    // One list for each filter of the request below, in its order, with names in byte order as
    // std::sort leaves them. "B.DEH" belongs in the first because "*.deh" matches without regard
    // to case.
    const std::vector<Names> expected = {{"B.DEH", "My Mod.wad", "zarn2.wad"},
                                         {"My Mod.wad", "zarn2.wad"},
                                         {"B.DEH", "My Mod.wad", "README", "zarn2.wad"}};
    std::vector<Names> listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        const auto names = [&] {
            Names shown;
            QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                shown.push_back(
                    model->index(row, 0, view->rootIndex()).data().toString().toStdString());
            std::sort(shown.begin(), shown.end());
            return shown;
        };
        const QStringList filters = dialog->nameFilters();
        // The dialog's model fills in the background, so each filter gets up to five seconds to
        // show the expected names. After a timeout, whatever is listed is stored and fails the
        // comparison at the end. The second bound keeps expected[i] in range if the dialog has too
        // many filters.
        for (qsizetype i = 0; i < filters.size() && i < qsizetype(expected.size()); ++i) {
            dialog->selectNameFilter(filters[i]);
            (void)QTest::qWaitFor([&] { return names() == expected[size_t(i)]; }, 5000);
            listed.push_back(names());
        }
        dialog->reject();
    });
    OpenFileRequest request;
    request.filter = "Zarn add-on files (*.deh;*.wad)|*.deh; *.wad|WAD Files (*.wad)|*.wad|"
                     "All Files (*.*)|*.*||";
    request.start = scratch.dir();
    request.multiSelect = true;
    EXPECT_TRUE(GetOpenFileNames(request).empty());
    EXPECT_EQ(listed, expected);
}

// The desktop's dialog (or its portal) wherever its filters can say what is asked for; only a
// picker that offers programs alone keeps the toolkit's own. (Tests have no desktop's dialog:
// the toolkit's shows either way.)
TEST(FileDialog, TheDesktopsOwnUnlessOnlyProgramsAreOffered) {
    for (const bool executables : {false, true}) {
        SCOPED_TRACE(executables);
        // Stays empty if the timer's code does not get as far as the dialog. An empty optional
        // equals neither true nor false, so the comparison below then fails.
        std::optional<bool> toolkitsOwn;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            toolkitsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        });
        OpenFileRequest request;
        request.filter = "WAD files|*.wad||";
        request.executablesOnly = executables;
        EXPECT_TRUE(GetOpenFileNames(request).empty());
        EXPECT_EQ(toolkitsOwn, executables);
    }
}

TEST(FileDialog, OffersFilesOfAnyLetterCaseFromTheStartFolder) {
    test::ScratchDir scratch;
    test::WriteFile(scratch.path() / "ZARN.WAD", "x");
    test::WriteFile(scratch.path() / "notes.txt", "x");
    std::vector<QString> offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), scratch.path().string());
        dialog->selectFile(QStringLiteral("ZARN.WAD"));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object
        // system. It ends the modal loop with the selected file as the result.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    OpenFileRequest request;
    request.filter = "WAD files|*.wad||";
    request.start = scratch.dir();
    request.multiSelect = true;
    const std::vector<std::string> chosen = GetOpenFileNames(request);
    EXPECT_EQ(chosen, std::vector<std::string>{(scratch.path() / "ZARN.WAD").string()});
}

} // namespace
