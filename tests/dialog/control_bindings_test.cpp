#include "controls/control_bindings.h"
#include "platform/testing/widgets.h"
#include "settings/settings.h"
#include "support/test_support.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"
#include "typing.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using platform::ui::Form;
using test::WithOpenDialog;

namespace {

// A hand-edited value checks neither button, and is then stored as the second's.
TEST(ControlBindings, EitherOrStoresZeroOnlyWhenTheFirstIsChecked) {
    struct Case {
        int32_t stored;
        int first, second; // checks shown
        int32_t saved;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 1}, {2, 0, 0, 1}, {-1, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Settings settings;
        settings.mpprotocol = c.stored;
        const ControlBinding table[] = {BindEitherOr(
            test_dialog::kFirstRadio, test_dialog::kSecondRadio, &Settings::mpprotocol)};
        WithOpenDialog([&](Form& dialog) {
            LoadControls(dialog, table, settings);
            EXPECT_EQ(dialog.Item(test_dialog::kFirstRadio).Check(), c.first);
            EXPECT_EQ(dialog.Item(test_dialog::kSecondRadio).Check(), c.second);
            SaveControls(dialog, table, settings);
        });
        EXPECT_EQ(settings.mpprotocol, c.saved);
    }
}

// The limit comes from the bound setting's own row (configfile holds 8), in characters, and only
// applies to what is stored; a missing control reports and leaves its setting as it was.
TEST(ControlBindings, TextIsShownWholeAndStoredCutToItsSettingsLongest) {
    test::MessageRecorder messages;
    Settings settings;
    settings.configfile = "ÄÖÜäöüßé-and-more";
    settings.programpath = "/kept";
    const ControlBinding table[] = {BindText(test_dialog::kName, &Settings::configfile),
                                    BindText(4242, &Settings::programpath)};
    WithOpenDialog([&](Form& dialog) {
        LoadControls(dialog, table, settings);
        QWidget* edit = WidgetOf(dialog.Item(test_dialog::kName));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "+");
        EXPECT_EQ(dialog.Item(test_dialog::kName).Text(), "ÄÖÜäöüßé-and-more+")
            << "typing is not limited";
        SaveControls(dialog, table, settings);
    });
    EXPECT_EQ(settings.configfile, "ÄÖÜäöüßé");
    EXPECT_EQ(settings.programpath, "/kept");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"SetText: Control ID 4242 not found",
                                                          "GetText: Control ID 4242 not found"}));
}

// A run of buttons checks the one its value names; a value outside the run checks none and is
// kept. The first checked button is stored, should the user have checked more than one.
TEST(ControlBindings, RadiosStoreTheFirstCheckedButton) {
    using namespace test_dialog;
    struct Case {
        int32_t stored;
        std::vector<int> checks; // shown, first to third
        int alsoChecked;         // a button the user checks too, or 0
        int32_t saved;
    } cases[] = {
        {0, {1, 0, 0}, 0, 0}, {2, {0, 0, 1}, 0, 2},           {-1, {0, 0, 0}, 0, -1},
        {3, {0, 0, 0}, 0, 3}, {0, {1, 0, 0}, kThirdRadio, 0}, {2, {0, 0, 1}, kSecondRadio, 1},
    };
    const ControlBinding table[] = {BindRadios(kFirstRadio, 3, &Settings::gamedir)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Settings settings;
        settings.gamedir = c.stored;
        WithOpenDialog([&](Form& dialog) {
            LoadControls(dialog, table, settings);
            EXPECT_EQ((std::vector<int>{dialog.Item(kFirstRadio).Check(),
                                        dialog.Item(kSecondRadio).Check(),
                                        dialog.Item(kThirdRadio).Check()}),
                      c.checks);
            if (c.alsoChecked != 0)
                dialog.Item(c.alsoChecked).SetCheck(1);
            SaveControls(dialog, table, settings);
        });
        EXPECT_EQ(settings.gamedir, c.saved);
    }
}

// What a row sets its control up with as it loads: the range a spin keeps its value in, the
// typing limit of a history combo (its setting's longest: configfile holds 8), the tooltip on the
// control the row names.
TEST(ControlBindings, LoadSetsEachControlUpFromItsRow) {
    using namespace test_dialog;
    Settings settings;
    settings.svtimelimit = 150;
    settings.configfile = "cfg";
    const ControlBinding table[] = {
        BindUpDown(kCountSpin, &Settings::svtimelimit, 1, 99, kCount, "Minutes"),
        BindHistory(kHistory, &Settings::cmbconfigs, &Settings::configfile, "Config"),
    };
    WithOpenDialog([&](Form& dialog) {
        LoadControls(dialog, table, settings);
        EXPECT_EQ(dialog.Item(kCount).Text(), "99");
        EXPECT_EQ(WidgetOf(dialog.Item(kCountSpin))->toolTip().toStdString(), "Minutes");
        EXPECT_TRUE(WidgetOf(dialog.Item(kCount))->toolTip().isEmpty());
        EXPECT_EQ(WidgetOf(dialog.Item(kHistory))->toolTip().toStdString(), "Config");
        test::Type(dialog.Item(kHistory), "-and-more");
        EXPECT_EQ(dialog.Item(kHistory).Text(), "cfg-and-");
        SaveControls(dialog, table, settings);
    });
    EXPECT_EQ(settings.svtimelimit, 99);
    EXPECT_EQ(settings.configfile, "cfg-and-");
}

// A row is enabled and given a tooltip as a whole, a spin with its buddy and every button of a
// pair; taking the tooltip back restores what the row opened with.
TEST(ControlBindings, RowsAreEnabledAndExplainedAsAWhole) {
    using namespace test_dialog;
    const ControlBinding spin =
        BindUpDown(kCountSpin, &Settings::svfraglimit, 1, 666, kCount, "Frags");
    const ControlBinding pair = BindEitherOr(kFirstRadio, kSecondRadio, &Settings::mpprotocol);
    const ControlBinding table[] = {spin, pair};
    auto tip = [](Form& dialog, int id) {
        return WidgetOf(dialog.Item(id))->toolTip().toStdString();
    };
    WithOpenDialog([&](Form& dialog) {
        LoadControls(dialog, table, Settings{});
        for (const ControlBinding& row : table) {
            EnableBinding(dialog, row, false);
            SetBindingToolTip(dialog, row, "Not for this engine");
        }
        for (int id : {kCountSpin, kCount, kFirstRadio, kSecondRadio}) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(dialog.Item(id).IsEnabled());
            EXPECT_EQ(tip(dialog, id), "Not for this engine");
        }
        EXPECT_TRUE(dialog.Item(kThirdRadio).IsEnabled());
        for (const ControlBinding& row : table) {
            EnableBinding(dialog, row, true);
            SetBindingToolTip(dialog, row, std::nullopt);
        }
        EXPECT_TRUE(dialog.Item(kCount).IsEnabled());
        EXPECT_TRUE(dialog.Item(kSecondRadio).IsEnabled());
        EXPECT_EQ(tip(dialog, kCountSpin), "Frags");
        EXPECT_EQ(tip(dialog, kCount), "");
        EXPECT_EQ(tip(dialog, kFirstRadio), "");
    });
    EXPECT_EQ(BoundControls(BindRadios(kFirstRadio, 3, &Settings::gamedir)),
              (std::vector<int>{kFirstRadio, kSecondRadio, kThirdRadio}));
}

} // namespace
