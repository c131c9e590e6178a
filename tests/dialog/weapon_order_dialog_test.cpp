/*
 * Drives the weapon order dialog through its real window and compares what the sliders show with
 * what the settings hold afterwards. Each test hands Run an action, which works the controls while
 * the modal dialog is open and has to end it itself. Slider positions are read back as a string of
 * nine digits, the same form in which the order is stored, so both sides compare directly. The
 * fixture's settings are the dialog's input and output, so a test sets them before Run and checks
 * them after it.
 */
#include "dialogs/weapon_order_controls.h"
#include "dialogs/weapon_order_dialog.h"
#include "platform/testing/widgets.h"
#include "platform/ui/slider.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"

#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;
using platform::ui::Slider;

namespace {

// Relies on the nine sliders having consecutive control numbers. Digit i is slider i's position,
// and positions from 0 to 9 keep the string at one character per slider.
std::string Shown(OpenWindow& window) {
    std::string digits;
    for (int i = 0; i < 9; ++i)
        digits += std::to_string(Slider(window.Item(weapon_order::kFirstSlider + i)).Pos());
    return digits;
}

class WeaponOrderTest : public testing::Test {
  protected:
    // The action has to be queued before DoModal, which blocks until the window closes. An action
    // that neither closes, confirms nor cancels the window would leave the test waiting. The
    // result is the dialog's, such as kIdOk.
    int Run(const test::ScriptedUser::Action& action) {
        test::ScriptedUser user;
        user.Then(action);
        CWeaponOrderDlg dialog(settings);
        return dialog.DoModal();
    }

    Settings settings = DefaultSettings();
};

TEST_F(WeaponOrderTest, TheCheckBoxSwitchesBetweenZerosAndTheStoredOrder) {
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), "Edit Preferred Weapons Order (tm)");
        // The default settings have the check on, so the sliders open at zero although an order is
        // stored.
        EXPECT_EQ(w.Item(weapon_order::kOriginalCheck).Check(), 1);
        EXPECT_EQ(Shown(w), "000000000");
        w.Item(weapon_order::kOriginalCheck).Click();
        EXPECT_EQ(Shown(w), "014576328") << "Fist 0, Gun 1, Shotgun 4, ... Super Shotgun 8";
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(w.Item(weapon_order::kFirstSlider + i).IsEnabled());

        // Switching on and off again refills the sliders from the settings, not from their last
        // positions: otherwise the order would come back as 914576328.
        Slider(w.Item(weapon_order::kFirstSlider)).SetPos(9);
        w.Item(weapon_order::kOriginalCheck).Click();
        EXPECT_EQ(Shown(w), "000000000");
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(w.Item(weapon_order::kFirstSlider + i).IsEnabled())
                << "enabled in both states";
        w.Item(weapon_order::kOriginalCheck).Click();
        EXPECT_EQ(Shown(w), "014576328") << "the unconfirmed move is gone";
        w.Close();
    });
}

TEST_F(WeaponOrderTest, OkStoresTheCheckAndTheDigitsOnlyWhenItIsOff) {
    struct Case {
        const char* name;
        int original;
        std::function<void(OpenWindow&)> act;
        int savedOriginal;
        const char* savedOrder;
    } cases[] = {
        {"a moved slider", 0,
         [](OpenWindow& w) { Slider(w.Item(weapon_order::kFirstSlider)).SetPos(9); }, 0,
         "914576328"},
        {"moves while on are not saved", 1,
         [](OpenWindow& w) {
             // With the check on, OK leaves the stored order alone, so neither these moves nor the
             // zeros of the other sliders reach it.
             Slider(w.Item(weapon_order::kFirstSlider)).SetPos(9);
             Slider(w.Item(weapon_order::kFirstSlider + 8)).SetPos(1);
         },
         1, "014576328"},
        {"turned off and moved", 1,
         [](OpenWindow& w) {
             // The click comes first because it fills the sliders with 014576328; moving the
             // second one to 9 then gives 094576328.
             w.Item(weapon_order::kOriginalCheck).Click();
             Slider(w.Item(weapon_order::kFirstSlider + 1)).SetPos(9);
         },
         0, "094576328"},
        {"turned on", 0, [](OpenWindow& w) { w.Item(weapon_order::kOriginalCheck).Click(); }, 1,
         "014576328"},
        {"weapons may share a priority", 0,
         [](OpenWindow& w) {
             // Equal digits are stored as they are; nothing forces the nine to be distinct.
             for (int i = 0; i < 9; ++i)
                 Slider(w.Item(weapon_order::kFirstSlider + i)).SetPos(5);
         },
         0, "555555555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's OK wrote into the same settings, so each case starts again from the
        // defaults before its own check state goes in.
        settings = DefaultSettings();
        settings.originalwpn = c.original;
        EXPECT_EQ(Run([&](OpenWindow& w) {
                      c.act(w);
                      test::PressOk(w);
                  }),
                  platform::ui::kIdOk);
        EXPECT_EQ(settings.originalwpn, c.savedOriginal);
        EXPECT_EQ(settings.weaponorder, c.savedOrder);
    }
}

TEST_F(WeaponOrderTest, SlidersMoveWithTheKeys) {
    // With the check off the sliders show the stored digits, and OK writes them back. End takes
    // the first slider from 0 to 9 and Left takes it back to 8, hence the leading 8 below.
    settings.originalwpn = 0;
    Run([](OpenWindow& w) {
        QWidget* fist = WidgetOf(w.Item(weapon_order::kFirstSlider));
        fist->setFocus();
        QTest::keyClick(fist, Qt::Key_End);
        EXPECT_EQ(Slider(w.Item(weapon_order::kFirstSlider)).Pos(), 9) << "the range ends at 9";
        QTest::keyClick(fist, Qt::Key_Left);
        test::PressOk(w);
    });
    EXPECT_EQ(settings.weaponorder, "814576328");
}

TEST_F(WeaponOrderTest, CancelStoresNothing) {
    settings.originalwpn = 0;
    Run([](OpenWindow& w) {
        // Both values are changed before Escape, so a dialog that wrote either one early would be
        // caught.
        Slider(w.Item(weapon_order::kFirstSlider)).SetPos(9);
        w.Item(weapon_order::kOriginalCheck).Click();
        w.PressKey(OpenWindow::Key::Escape);
    });
    EXPECT_EQ(settings.originalwpn, 0);
    EXPECT_EQ(settings.weaponorder, "014576328");
}

TEST_F(WeaponOrderTest, HandEditedOrders) {
    struct Case {
        const char* name;
        // The first literal is split because a hex escape takes in every hex digit after it, and
        // would swallow the 123. Byte by byte it reads: '/' gives 0, ':' and 'a' give 9, '0' gives
        // 0, the two bytes above 127 give 9 each, then 1, 2, 3. Those two must count as above '9',
        // not as negative characters.
        std::string stored;
        const char* shown;
    } cases[] = {
        {"bytes below '0' show 0, above '9' show 9",
         "/:a0\xC3\xA9"
         "123",
         "099099123"},
        {"a short order shows 0 past its end", "12", "120000000"},
        {"a long order shows its first nine", "98765432101", "987654321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Off, so that the window shows the stored digits and OK writes them back in their cleaned
        // form.
        settings.originalwpn = 0;
        settings.weaponorder = c.stored;
        Run([&](OpenWindow& w) {
            EXPECT_EQ(Shown(w), c.shown);
            test::PressOk(w);
        });
        EXPECT_EQ(settings.weaponorder, c.shown) << "confirming stores nine digits";
    }
}

TEST_F(WeaponOrderTest, ToolTips) {
    Run([](OpenWindow& w) {
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(WidgetOf(w.Item(weapon_order::kFirstSlider + i))->toolTip().toStdString(),
                      "Set the priority value of this weapon, from 0 to 9.");
        EXPECT_EQ(WidgetOf(w.Item(weapon_order::kOriginalCheck))->toolTip().toStdString(),
                  "Set it on to use the original game's automatic weapon change.");
        w.Close();
    });
}

} // namespace
