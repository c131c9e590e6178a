#include "controls/control_bindings.h"
#include "platform/testing/widgets.h"
#include "settings/settings.h"
#include "support/test_support.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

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

} // namespace
