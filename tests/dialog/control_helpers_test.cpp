/*
 * Exercises the control helper functions on an open test dialog, and StartMaps, which needs none.
 * The helper tests work on controls by ID, mostly inside WithOpenDialog, and read the result back
 * through the helpers or the control itself. ConfirmHistory instead runs a whole modal dialog from
 * load to OK. Where a control is missing, a MessageRecorder alive around the dialog collects the
 * messages, and these are compared after it has closed.
 */
#include "box_rows.h"
#include "controls/control_helpers.h"
#include "launch/game_slots.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "settings/settings.h"
#include "support/test_support.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::ComboBox;
using platform::ui::Form;
using platform::ui::OpenWindow;
using test::TestDialog;
using test::WithOpenDialog;

namespace {

// One confirmation of a history combo: opened with `list`, the user types `typed`, OK.
void ConfirmHistory(std::string& list, std::string& value, const std::string& typed,
                    int limit = 32) {
    test::ScriptedUser user;
    user.Then([&](OpenWindow& window) {
        window.Item(test_dialog::kHistory).SetText(typed);
        test::PressOk(window);
    });
    TestDialog dialog;
    // Loading waits for onInit and saving for onOk, so both happen while the dialog's controls
    // exist; the scripted user types between the two.
    dialog.onInit = [&](TestDialog& d) {
        LoadComboBox(d, test_dialog::kHistory, list, value, limit);
    };
    dialog.onOk = [&](TestDialog& d) {
        SaveComboBox(d, test_dialog::kHistory, list, value, limit);
    };
    ASSERT_EQ(dialog.DoModal(), platform::ui::kIdOk);
}

// The list is tab-separated with the newest value last, while the combo shows it in reverse. Six
// values are confirmed one after another, each run starting from the list the last one saved; the
// sixth pushes out "a".
TEST(HistoryList, KeepsTheFiveNewestDistinctValuesNewestOnTop) {
    std::string list;
    std::string value;
    for (const char* typed : {"a", "b", "c", "d", "e", "f"})
        ConfirmHistory(list, value, typed);
    EXPECT_EQ(list, "b\tc\td\te\tf");
    EXPECT_EQ(value, "f");

    WithOpenDialog([&](Form& dialog) {
        LoadComboBox(dialog, test_dialog::kHistory, list, value, 32);
        EXPECT_EQ(test::Rows<ComboBox>(dialog.Item(test_dialog::kHistory)),
                  (std::vector<std::string>{"f", "e", "d", "c", "b"}));
        EXPECT_EQ(dialog.Item(test_dialog::kHistory).Text(), "f");
    });
}

// Saving updates the history and the value separately. Typing "B" over a history with "b" leaves
// the list as it is but stores "B"; an emptied field stores an empty value and adds no entry. With
// limit 4 the 30-character entry goes, and "b" and "c" remain.
TEST(HistoryList, ConfirmationCases) {
    struct Case {
        const char* name;
        std::string list;
        std::string typed;
        int limit;
        std::string wantList;
        std::string wantValue;
    } cases[] = {
        {"known value in other case keeps its place", "a\tb\tc", "B", 32, "a\tb\tc", "B"},
        {"older entry chosen again keeps the order", "a\tb\tc", "a", 32, "a\tb\tc", "a"},
        {"emptied field keeps the history", "a\tb", "", 32, "a\tb", ""},
        {"first value of an empty history", "", "x", 32, "x", "x"},
        {"typed text is cut at the limit", "", "abcdefghij", 8, "abcdefgh", "abcdefgh"},
        {"overlong hand-edited entries make room", std::string(30, 'z') + "\tb", "c", 4, "b\tc",
         "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string list = c.list;
        std::string value = "old";
        WithOpenDialog([&](Form& dialog) {
            // Typed as the user types, past any limit: the field itself refuses the rest.
            LoadComboBox(dialog, test_dialog::kHistory, list, std::nullopt, 1000);
            dialog.Item(test_dialog::kHistory).SetText(c.typed);
            SaveComboBox(dialog, test_dialog::kHistory, list, value, c.limit);
        });
        EXPECT_EQ(list, c.wantList);
        EXPECT_EQ(value, c.wantValue);
    }
}

TEST(HistoryList, LoadingShowsEntriesAndLimitsTyping) {
    WithOpenDialog([](Form& dialog) {
        LoadComboBox(dialog, test_dialog::kHistory, std::string_view(""),
                     std::string_view("too long"), 4);
        EXPECT_EQ(test::Rows<ComboBox>(dialog.Item(test_dialog::kHistory)),
                  std::vector<std::string>{""});
        // A longer text set by the program stays; typing cannot make it longer.
        EXPECT_EQ(dialog.Item(test_dialog::kHistory).Text(), "too long");
        auto* edit = qobject_cast<QLineEdit*>(
            WidgetOf(dialog.Item(test_dialog::kHistory))->findChild<QLineEdit*>());
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // Puts the caret at the end without selecting: typing over a selection would replace it
        // and make room for the new letters.
        edit->end(false);
        QTest::keyClicks(edit, "xyz");
        EXPECT_EQ(dialog.Item(test_dialog::kHistory).Text(), "too long");
        edit->clear();
        QTest::keyClicks(edit, "abcdefg");
        EXPECT_EQ(dialog.Item(test_dialog::kHistory).Text(), "abcd");
    });
}

TEST(ComboRows, SelectionByRowAndByText) {
    WithOpenDialog([](Form& dialog) {
        ComboBox combo(dialog.Item(test_dialog::kChoice));
        for (const char* row : {"Alpha", "beta", "Bravo", "alpha2"})
            combo.AddString(row);

        // -1 is taken as row 0, and 4, one past the last of the four rows, leaves no row selected.
        SetComboRow(dialog, test_dialog::kChoice, -1);
        EXPECT_EQ(GetComboRow(dialog, test_dialog::kChoice), 0);
        SetComboRow(dialog, test_dialog::kChoice, 4);
        EXPECT_EQ(GetComboRow(dialog, test_dialog::kChoice), -1);

        std::string buffer = "kept";
        GetComboItem(dialog, test_dialog::kChoice, buffer);
        EXPECT_EQ(buffer, "kept");

        // Prefixes are matched without regard to case from row 1 on, row 0 last. So "alpha" finds
        // alpha2 in row 3 before the exact Alpha in row 0, the empty text matches row 1, and "zz",
        // found nowhere, selects row 0.
        struct {
            const char* text;
            int row;
        } searches[] = {{"b", 1}, {"BR", 2}, {"al", 3}, {"alpha", 3}, {"zz", 0}, {"", 1}};
        for (const auto& search : searches) {
            SCOPED_TRACE(search.text);
            // Starting from row 2 shows that an unmatched text moves the selection to row 0 and
            // does not leave it as it was.
            SetComboRow(dialog, test_dialog::kChoice, 2);
            SetComboItem(dialog, test_dialog::kChoice, search.text);
            EXPECT_EQ(GetComboRow(dialog, test_dialog::kChoice), search.row);
            GetComboItem(dialog, test_dialog::kChoice, buffer);
            EXPECT_EQ(buffer, combo.ItemText(search.row));
        }
    });
}

TEST(CheckButtons, SetCheckedButtonLeavesTheGroupAlone) {
    WithOpenDialog([](Form& dialog) {
        SetCheck(dialog, test_dialog::kFirstRadio, 1);
        // The button is the first ID plus the offset, here kSecondRadio. The first one stays
        // checked too, which a click by the user would not allow.
        SetCheckedButton(dialog, test_dialog::kFirstRadio, 1);
        EXPECT_EQ(GetCheck(dialog, test_dialog::kFirstRadio), 1);
        EXPECT_EQ(GetCheck(dialog, test_dialog::kSecondRadio), 1);
        EXPECT_EQ(GetCheck(dialog, test_dialog::kThirdRadio), 0);
        SetCheck(dialog, test_dialog::kFirstRadio, 0);
        EXPECT_EQ(GetCheck(dialog, test_dialog::kFirstRadio), 0);
        // The user's click still makes the group exclusive.
        dialog.Item(test_dialog::kThirdRadio).Click();
        EXPECT_EQ(GetCheck(dialog, test_dialog::kSecondRadio), 0);
        EXPECT_EQ(GetCheck(dialog, test_dialog::kThirdRadio), 1);
    });
}

TEST(SpinControl, RangeBuddyAndPosition) {
    test::MessageRecorder messages;
    WithOpenDialog([](Form& dialog) {
        SetUpDown(dialog, test_dialog::kCountSpin, 50, 1, 100, test_dialog::kCount);
        EXPECT_EQ(dialog.Item(test_dialog::kCount).Text(), "50");
        EXPECT_EQ(GetUpDown(dialog, test_dialog::kCountSpin), 50);

        auto* buddy = qobject_cast<QLineEdit*>(WidgetOf(dialog.Item(test_dialog::kCount)));
        buddy->setFocus();
        buddy->clear();
        QTest::keyClicks(buddy, "150");
        EXPECT_EQ(GetUpDown(dialog, test_dialog::kCountSpin), 50)
            << "out of range: the last valid position";
        buddy->clear();
        QTest::keyClicks(buddy, "70");
        EXPECT_EQ(GetUpDown(dialog, test_dialog::kCountSpin), 70);
        QTest::keyClick(buddy, Qt::Key_Up);
        EXPECT_EQ(dialog.Item(test_dialog::kCount).Text(), "71");

        // A position set by the program is clamped: 500 becomes 100. Typed text out of range, as
        // above, is ignored instead.
        SetUpDown(dialog, test_dialog::kCountSpin, 500, 1, 100, test_dialog::kCount);
        EXPECT_EQ(GetUpDown(dialog, test_dialog::kCountSpin), 100);
        // Positions travel as 16-bit values.
        SetUpDown(dialog, test_dialog::kCountSpin, 65535, -5, 5, test_dialog::kCount);
        // 65535 is -1 as a signed 16-bit value, which lies within -5 to 5; reading it back gives
        // the same bits unsigned, 65535, so a caller has to convert negative positions.
        EXPECT_EQ(dialog.Item(test_dialog::kCount).Text(), "-1");
        EXPECT_EQ(GetUpDown(dialog, test_dialog::kCountSpin), 65535);
    });
    EXPECT_TRUE(messages.messages.empty());
}

// The first call sets 7. The second fails on its buddy, 4321, and does not set 3, so the position
// is still 7 and one message is recorded.
TEST(SpinControl, MissingBuddyLeavesThePositionUnset) {
    test::MessageRecorder messages;
    WithOpenDialog([](Form& dialog) {
        SetUpDown(dialog, test_dialog::kCountSpin, 7, 0, 10, test_dialog::kCount);
        SetUpDown(dialog, test_dialog::kCountSpin, 3, 0, 10, 4321);
        EXPECT_EQ(GetUpDown(dialog, test_dialog::kCountSpin), 7);
    });
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"SetUpDown: Control ID 4321 for BUDDY is not found"});
    EXPECT_EQ(messages.messages.at(0).icon, platform::MessageIcon::Error);
}

// Calls the helpers listed in `want` once each with an ID the dialog does not have. The calls must
// stay in the order of those names, since the messages are compared in sequence. The getters
// return 0, or nullopt from GetText, and buffers passed in keep their contents.
TEST(ControlHelpers, MissingControlNamesTheFunction) {
    test::MessageRecorder messages;
    std::vector<int> results;
    WithOpenDialog([&](Form& d) {
        std::string buffer = "kept";
        std::string list = "a";
        Enable(d, 4242, 1);
        Visible(d, 4242, 1);
        SetCheck(d, 4242, 1);
        results.push_back(GetCheck(d, 4242));
        // 4240 plus 2 is the missing 4242, so the message names the computed ID.
        SetCheckedButton(d, 4240, 2);
        SetComboRow(d, 4242, 0);
        results.push_back(GetComboRow(d, 4242));
        SetComboItem(d, 4242, "x");
        GetComboItem(d, 4242, buffer);
        LoadComboBox(d, 4242, list, buffer, 8);
        SaveComboBox(d, 4242, list, buffer, 8);
        SetText(d, 4242, "x", 0);
        EXPECT_EQ(GetText(d, 4242, 7), std::nullopt);
        SetUpDown(d, 4242, 1, 0, 9, 0);
        results.push_back(GetUpDown(d, 4242));
        EXPECT_EQ(buffer, "kept");
        EXPECT_EQ(list, "a");
    });
    std::vector<std::string> want;
    for (const char* function :
         {"Enable", "Visible", "SetCheck", "GetCheck", "SetCheckedButton", "SetComboRow",
          "GetComboRow", "SetComboItem", "GetComboItem", "LoadComboBox", "SaveComboBox", "SetText",
          "GetText", "SetUpDown", "GetUpDown"})
        want.push_back(std::string(function) + ": Control ID 4242 not found");
    EXPECT_EQ(messages.Texts(), want);
    for (const test::Message& message : messages.messages)
        EXPECT_EQ(message.icon, platform::MessageIcon::Error);
    // For GetComboRow 0 is also a real row; a combo that exists but has no selection gives -1.
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
}

TEST(ControlHelpers, TextsAndLimits) {
    WithOpenDialog([](Form& dialog) {
        // The 3 does not shorten the text, so all six characters are kept; GetText cuts by its own
        // argument, 4 giving "abcd".
        SetText(dialog, test_dialog::kName, "abcdef", 3);
        EXPECT_EQ(GetText(dialog, test_dialog::kName, 4), "abcd");
        EXPECT_EQ(GetText(dialog, test_dialog::kName, 99), "abcdef")
            << "a limit set after the text does not cut it";
        // Three characters in five bytes: a limit of 2 keeps three bytes, the two-byte letter and
        // the t.
        SetText(dialog, test_dialog::kName, "\xC3\xA9t\xC3\xA9", 0);
        EXPECT_EQ(GetText(dialog, test_dialog::kName, 2), "\xC3\xA9t")
            << "cut at characters, never inside one";
        Enable(dialog, test_dialog::kName, false);
        EXPECT_FALSE(dialog.Item(test_dialog::kName).IsEnabled());
        Visible(dialog, test_dialog::kName, false);
        EXPECT_FALSE(dialog.Item(test_dialog::kName).IsShown());
    });
}

// 36 maps are four episodes of nine, so index 26 is 2 * 9 + 8, E3M9, and index 35 is E4M9.
// Changing gamedir2 alone to another file name gives MAP01 to MAP32, though that file is never
// written here.
TEST(MapList, TheCurrentGamesMaps) {
    test::ScratchDir scratch;
    const std::filesystem::path wad = scratch.path() / "ZARN.WAD";
    test::WriteFile(wad, "");
    std::filesystem::resize_file(wad, 12408292);
    Settings settings = DefaultSettings();
    settings.gamedir = 1;
    settings.gamedir2 = wad.string();
    std::vector<std::string> maps = StartMaps(settings);
    ASSERT_EQ(maps.size(), 36u);
    EXPECT_EQ(maps[0], "E1M1");
    EXPECT_EQ(maps[26], "E3M9");
    EXPECT_EQ(maps[35], "E4M9");
    settings.gamedir2 = scratch.dir() + "zarn2.wad";
    maps = StartMaps(settings);
    ASSERT_EQ(maps.size(), 32u);
    EXPECT_EQ(maps.front(), "MAP01");
    EXPECT_EQ(maps.back(), "MAP32");
}

} // namespace
