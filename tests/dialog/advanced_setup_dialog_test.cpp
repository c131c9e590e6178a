/*
 * Runs the Advanced Setup dialog against a Settings object and checks what its controls show on
 * opening and what is stored after OK or Escape. The fixture holds the settings; a test fills
 * them, passes Run an action that works the open window, and compares the settings afterwards. The
 * joystick service outlives a single dialog, so joysticks attached before or during one run are
 * there in the next until ReleaseDirectInput.
 */
#include "box_rows.h"
#include "dialogs/advanced_setup_controls.h"
#include "dialogs/advanced_setup_dialog.h"
#include "launch/joystick_service.h"
#include "platform/joysticks.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

using platform::ui::ComboBox;
using platform::ui::OpenWindow;

namespace {

constexpr const char* kFailure = "Direct input initialisation fail\njoystick can't be detected\n";

// One check box and the Settings field it stands for, as a member pointer, so that tests can go
// through kSwitches in a loop.
struct Switch {
    int id;
    int32_t Settings::*setting;
};
const Switch kSwitches[] = {
    {advanced_setup::kNoMouse, &Settings::nomouse},
    {advanced_setup::kCoopSound, &Settings::coopsound},
    {advanced_setup::kNoSound, &Settings::nosound},
    {advanced_setup::kNoMusic, &Settings::nomusic},
    {advanced_setup::kNoCd, &Settings::nocd},
};

class AdvancedSetupTest : public testing::Test {
  protected:
    // Both are state outside the fixture: a service left running or marked unavailable would carry
    // over into the next test.
    void TearDown() override {
        ReleaseDirectInput();
        platform::SetJoystickSubsystemUnavailable(false);
    }

    // Starts the joystick service with these virtual joysticks after any real ones; returns the
    // joystick rows the dialog is expected to list.
    std::vector<std::string> Attach(const std::vector<std::string>& names) {
        EXPECT_TRUE(InitDirectInput());
        for (const std::string& name : names)
            EXPECT_TRUE(platform::AttachVirtualJoystick(name));
        // The list is read back after attaching, so real joysticks on the machine are in the
        // expected rows too; Disable is put in front as row 0.
        std::vector<std::string> rows = AttachedJoysticks();
        rows.insert(rows.begin(), "Disable");
        return rows;
    }

    // Opens the dialog on the fixture's settings and blocks until `action` closes it, so an action
    // has to end with OK, Escape or Close.
    int Run(const test::ScriptedUser::Action& action) {
        test::ScriptedUser user;
        user.Then(action);
        CAdvancedSetupDlg dialog(settings);
        return dialog.DoModal();
    }

    Settings settings = DefaultSettings();
};

// Stored values 0 to 3 select the row of that number. Anything else shows row 0, and OK then
// stores 0: 7 becomes 0 although the user changed nothing.
TEST_F(AdvancedSetupTest, RenderModes) {
    struct Case {
        int stored;
        int chosen; // -1: left as shown
        int shown;
        int saved;
    } cases[] = {
        {0, -1, 0, 0}, {2, -1, 2, 2},
        {3, 1, 3, 1},  {-1, -1, 0, 0}, // hand-edited values show and store the first mode
        {7, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.displaymode = c.stored;
        Run([&](OpenWindow& w) {
            EXPECT_EQ(w.Caption(), "Advanced Setup");
            EXPECT_EQ(
                test::Rows<ComboBox>(w.Item(advanced_setup::kRenderModeList)),
                (std::vector<std::string>{"Software (default)", "3Dfx Glide", "OpenGL", "MiniGL"}));
            EXPECT_EQ(ComboBox(w.Item(advanced_setup::kRenderModeList)).CurSel(), c.shown);
            if (c.chosen >= 0)
                ComboBox(w.Item(advanced_setup::kRenderModeList)).SetCurSel(c.chosen);
            test::PressOk(w);
        });
        EXPECT_EQ(settings.displaymode, c.saved);
    }
}

TEST_F(AdvancedSetupTest, EachCheckBoxShowsAndStoresItsOwnSwitch) {
    for (const Switch& option : kSwitches) {
        SCOPED_TRACE(option.id);
        settings = DefaultSettings();
        settings.*option.setting = 1;
        // A second box is switched on while the first is switched off. For kNoSound that is
        // kNoMouse: nosound goes from 1 to 0, nomouse from 0 to 1, and the others must stay 0, so
        // a box wired to the wrong field shows up.
        const int another = option.id == advanced_setup::kNoMouse ? advanced_setup::kCoopSound
                                                                  : advanced_setup::kNoMouse;
        Run([&](OpenWindow& w) {
            for (const Switch& other : kSwitches)
                EXPECT_EQ(w.Item(other.id).Check(), other.id == option.id ? 1 : 0) << other.id;
            w.Item(option.id).Click(); // off
            w.Item(another).Click();   // another one on
            test::PressOk(w);
        });
        for (const Switch& other : kSwitches) {
            const int want = other.id == another ? 1 : 0;
            EXPECT_EQ(settings.*other.setting, want) << other.id;
        }
    }
}

// The stored name is matched as a prefix without regard to case, from row 1 to the end and then
// row 0: "d" finds Dual Shock, "disable" comes round to Disable. With nojoystick 1, Disable is
// selected whatever the name. With no row selected, OK leaves both fields as they were.
TEST_F(AdvancedSetupTest, JoystickRowsAndTheStoredChoice) {
    struct Case {
        const char* name;
        int nojoystick;
        std::string usejoystick;
        int chosen;        // a row the user picks, -1: none
        std::string shown; // the selected row's text, empty: no row selected
        int savedNo;
        std::string savedName;
    } cases[] = {
        {"defaults find Disable last", 0, "disable", -1, "Disable", 1, "Disable"},
        {"Disable chosen whatever the name", 1, "Zarn Pad", -1, "Disable", 1, "Disable"},
        {"a prefix selects the joystick", 0, "flight", -1, "Flight Stick X", 0, "Flight Stick X"},
        {"a joystick not attached keeps its name", 0, "Gone Stick", -1, "", 0, "Gone Stick"},
        {"rows from 1 are searched before Disable", 0, "d", -1, "Dual Shock", 0, "Dual Shock"},
        {"the user picks a joystick", 1, "Disable", 2, "Disable", 0, "Flight Stick X"},
        {"the user picks Disable", 0, "Zarn Pad", 0, "Zarn Pad", 1, "Disable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = DefaultSettings();
        // Drops the joysticks attached for the case before, which would otherwise stay in the list
        // beside the new four.
        ReleaseDirectInput();
        const std::vector<std::string> rows =
            Attach({"Zarn Pad", "Flight Stick X", "Zarn Pad", "Dual Shock"});
        // Real joysticks come before the four virtual ones, so rows are counted from the end: with
        // no real ones there are five rows and the first virtual one is row 1. The 4 must match
        // the number of names attached above.
        const int first = static_cast<int>(rows.size()) - 4; // the first virtual joystick's row
        settings.nojoystick = c.nojoystick;
        settings.usejoystick = c.usejoystick;
        Run([&](OpenWindow& w) {
            EXPECT_EQ(test::Rows<ComboBox>(w.Item(advanced_setup::kJoystickList)), rows);
            ComboBox list(w.Item(advanced_setup::kJoystickList));
            EXPECT_EQ(list.CurSel() < 0 ? "" : list.ItemText(list.CurSel()), c.shown);
            if (c.shown == "Zarn Pad") {
                EXPECT_EQ(list.CurSel(), first) << "the first of two joysticks of one name";
            }
            // `chosen` counts from the first virtual joystick: 2 gives first + 1, Flight Stick X.
            if (c.chosen > 0)
                list.SetCurSel(first + c.chosen - 1);
            else if (c.chosen == 0)
                list.SetCurSel(0);
            test::PressOk(w);
        });
        EXPECT_EQ(settings.nojoystick, c.savedNo);
        EXPECT_EQ(settings.usejoystick, c.savedName);
    }
}

TEST_F(AdvancedSetupTest, WithoutTheJoystickServiceOnlyDisableIsListed) {
    platform::SetJoystickSubsystemUnavailable(true);
    settings.usejoystick = "Zarn Pad";
    {
        // The block ends this recorder before the second one starts, so the later check for no
        // messages covers the second opening alone.
        test::MessageRecorder recorder;
        Run([](OpenWindow& w) {
            EXPECT_EQ(test::Rows<ComboBox>(w.Item(advanced_setup::kJoystickList)),
                      std::vector<std::string>{"Disable"});
            test::PressOk(w);
        });
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].text, kFailure);
        EXPECT_EQ(recorder.messages[0].icon, platform::MessageIcon::Error);
    }
    EXPECT_EQ(settings.nojoystick, 0);
    EXPECT_EQ(settings.usejoystick, "Zarn Pad") << "the choice survives the missing service";

    platform::SetJoystickSubsystemUnavailable(false);
    test::MessageRecorder recorder;
    Run([](OpenWindow& w) {
        EXPECT_TRUE(platform::JoystickSubsystemRunning()) << "the next opening tried again";
        w.Close();
    });
    EXPECT_TRUE(recorder.messages.empty());
}

// A joystick attached during the first run is found by the second; after the release its name
// matches no row, so nothing is selected.
TEST_F(AdvancedSetupTest, TheServiceLastsUntilReleased) {
    settings.usejoystick = "Zarn Pad";
    Run([](OpenWindow& w) {
        EXPECT_TRUE(platform::AttachVirtualJoystick("Zarn Pad")); // the dialog started it
        w.Close();
    });
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(advanced_setup::kJoystickList).Text(), "Zarn Pad")
            << "the same service: still attached";
        w.Close();
    });
    ReleaseDirectInput(); // as a launch does
    Run([](OpenWindow& w) {
        EXPECT_EQ(ComboBox(w.Item(advanced_setup::kJoystickList)).CurSel(), -1)
            << "a fresh service";
        w.Close();
    });
}

TEST_F(AdvancedSetupTest, CancelStoresNothing) {
    Attach({"Zarn Pad"});
    Run([](OpenWindow& w) {
        ComboBox(w.Item(advanced_setup::kRenderModeList)).SetCurSel(2);
        ComboBox joysticks(w.Item(advanced_setup::kJoystickList));
        joysticks.SetCurSel(joysticks.Count() - 1);
        for (const Switch& option : kSwitches)
            w.Item(option.id).Click();
        w.PressKey(OpenWindow::Key::Escape);
    });
    // Comparing the formatted text covers all the settings it writes, not just those changed
    // above.
    EXPECT_EQ(FormatSettings(settings), FormatSettings(DefaultSettings()));
}

TEST_F(AdvancedSetupTest, ToolTips) {
    Run([](OpenWindow& w) {
        EXPECT_EQ(WidgetOf(w.Item(advanced_setup::kCoopSound))->toolTip().toStdString(),
                  "Allow other programs (like MP3 players) to play while Zarn Velmire is running.");
        EXPECT_EQ(WidgetOf(w.Item(advanced_setup::kJoystickList))->toolTip().toStdString(),
                  "Select a joystick to use in Zarn Velmire");
        EXPECT_TRUE(WidgetOf(w.Item(advanced_setup::kRenderModeList))->toolTip().isEmpty());
        w.Close();
    });
}

} // namespace
