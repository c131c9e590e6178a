// A history combo and a single-line field as the user types and pastes into them.
#include "controls/control_helpers.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "support/scripted_user.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;
using test::TestDialog;

namespace {

// A plain field is itself the line edit, while a combo box holds one as a child, so one helper
// serves both kinds. Without either the result is nullptr.
QLineEdit* EditOf(platform::ui::Control control) {
    QWidget* widget = WidgetOf(control);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit ? edit : widget->findChild<QLineEdit*>();
}

// Key presses that carry `text`, one character each (keyClicks takes only ASCII letters).
void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Opens a dialog whose history combo holds `list`, types `typed` into it key by key and
// presses Enter, which ends the dialog through OK.
void TypeAndEnter(std::string& list, std::string& value, const std::string& typed) {
    test::ScriptedUser user;
    user.Then([&](OpenWindow& window) {
        QLineEdit* edit = EditOf(window.Item(test_dialog::kHistory));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // onInit has already loaded the combo by now; clearing it makes the final text exactly
        // what is typed.
        edit->clear();
        TypeKeys(edit, QString::fromStdString(typed));
        // With inline completion, typing "lo" could read "longname" here, and Enter would then
        // store the longer entry.
        EXPECT_EQ(edit->text().toStdString(), typed) << "nothing is completed inline";
        QTest::keyClick(edit, Qt::Key_Return);
    });
    TestDialog dialog;
    // The same two strings go through the dialog: loading reads them when it opens and saving
    // writes them back on OK, so the caller sees the result in its own variables.
    dialog.onInit = [&](TestDialog& d) {
        LoadComboBox(d, test_dialog::kHistory, list, value, 204);
    };
    dialog.onOk = [&](TestDialog& d) { SaveComboBox(d, test_dialog::kHistory, list, value, 204); };
    ASSERT_EQ(dialog.DoModal(), platform::ui::kIdOk);
}

TEST(HistoryTyping, WhatIsTypedIsWhatIsStored) {
    // The list is joined by tabs. "MyMap.wad" matches "mymap.wad" apart from case, so the list
    // stays as it is while the value keeps the typed case; "lo" merely starts an entry and is
    // appended as a third.
    struct Case {
        const char* name;
        std::string typed;
        std::string wantValue;
        std::string wantList;
    } cases[] = {
        {"a case variant of an entry", "MyMap.wad", "MyMap.wad", "mymap.wad\tlongname"},
        {"the start of a longer entry", "lo", "lo", "mymap.wad\tlongname\tlo"},
        {"an entry as it is stored", "longname", "longname", "mymap.wad\tlongname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string list = "mymap.wad\tlongname";
        std::string value = "old";
        TypeAndEnter(list, value, c.typed);
        EXPECT_EQ(value, c.wantValue);
        EXPECT_EQ(list, c.wantList);
    }
}

TEST(HistoryTyping, AHistoryOfFiveHoldsFiveEntriesInAnyScript) {
    std::string list;
    std::string value;
    // Five Cyrillic option lines of the longest length typing allows.
    for (const char* letter : {"\xd0\xb0", "\xd0\xb1", "\xd0\xb2", "\xd0\xb3", "\xd0\xb4"}) {
        // A letter takes two bytes in UTF-8, so a line has 204 characters but 408 bytes, and five
        // lines with four tabs make 2044 bytes. A limit counted in bytes would cut them.
        std::string typed;
        for (int i = 0; i < 204; ++i)
            typed += letter;
        TypeAndEnter(list, value, typed);
        EXPECT_EQ(value, typed);
    }
    EXPECT_EQ(std::count(list.begin(), list.end(), '\t'), 4) << "five entries";
}

TEST(SingleLineFields, APastedLineBreakBecomesABlank) {
    for (const int id : {test_dialog::kName, test_dialog::kHistory}) {
        SCOPED_TRACE(id);
        test::ScriptedUser user;
        std::string shown;
        user.Then([&](OpenWindow& window) {
            QLineEdit* edit = EditOf(window.Item(id));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QApplication::clipboard()->setText(QStringLiteral("+name a\n+god\r\n"));
            QTest::keyClicks(edit, QStringLiteral("x "));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral("y"));
            // The text is read while the window is still open, since the check comes after
            // DoModal.
            shown = window.Item(id).Text();
            window.Close();
        });
        TestDialog dialog;
        dialog.DoModal();
        // Line break characters turn into one blank apiece: \n gives the single blank before
        // "+god", and \r\n gives the two before "y".
        EXPECT_EQ(shown, "x +name a +god  y");
    }
}

} // namespace
