// Every dialog that shows settings, opened on settings far from the defaults and confirmed as
// it opened, stores back exactly what it loaded: a control that shows one setting and stores
// another, or a store that touches a setting the dialog never showed, changes the file.
#include "dialogs/advanced_setup_dialog.h"
#include "dialogs/game_setup_dialog.h"
#include "dialogs/multiplayer_sheet.h"
#include "dialogs/single_map_dialog.h"
#include "dialogs/weapon_order_dialog.h"
#include "launch/joystick_service.h"
#include "platform/joysticks.h"
#include "platform/network.h"
#include "settings/settings.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::ui::OpenWindow;

namespace {

// Neighbouring switches differ, so that two rows of one dialog swapped in their settings show.
Settings AwayFromTheDefaults() {
    // Starting from the defaults keeps every setting not named below at a valid value.
    Settings s = DefaultSettings();
    s.programpath = "/games/zarn/zarnvel";
    s.gamedir1 = "/games/zarn/zarn.wad";
    s.gamedir2 = "/games/zarn2/zarn2.wad";
    s.gamedir3 = "/games/tnt/tnt.wad";
    s.gamedir4 = "/games/plutonia/plutonia.wad";
    s.gamedir = 1;
    s.displaymode = 2;
    s.nomouse = 1;
    s.nojoystick = 0;
    // Must match the name of the virtual joystick attached in SetUp, so that the saved choice
    // refers to a device that exists.
    s.usejoystick = "Pad";
    s.nosound = 1;
    s.nocd = 1;
    s.originalwpn = 0;
    s.weaponorder = "987654321";
    s.configfile = "mycfg";
    // The history lists are separated by tabs, and each already contains the current value of its
    // field, here "mycfg". Confirming a dialog therefore has no new entry to add to them.
    s.cmbconfigs = "old\tmycfg";
    s.sprecorddemo = 1;
    s.spskill = 4;
    s.spmap = "MAP07";
    s.spfastmonsters = 1;
    s.spcmdline = "+fraglimit 3";
    s.spcmbcmdline = "+timer 2\t+fraglimit 3";
    s.spusecmdline = 1;
    s.spaddfiles = "extra.wad";
    s.spcmbaddfiles = "extra.wad";
    s.mprecorddemo = 1;
    s.svmaxplayers = 8;
    s.svchktimelimit = 1;
    s.svtimelimit = 20;
    s.svfraglimit = 50;
    s.svgamemode = 2;
    s.svteammode = 1;
    s.svskill = 3;
    s.svteamdamage = 1;
    s.svrespawnmonsters = 1;
    s.svmap = "MAP05";
    s.svaddoptions = "+sv_gravity 400";
    s.svcmbaddoptions = "+sv_gravity 400";
    s.svaddfiles = "b.wad";
    s.svcmbaddfiles = "a.wad\tb.wad";
    s.svnotime = 1;
    s.clconnect = 1;
    s.cltxtipaddress = "10.0.0.2";
    s.clcmbipaddress = "10.0.0.1\t10.0.0.2";
    s.claddoptions = "+name zarn";
    s.clcmbaddoptions = "+name zarn";
    s.titlepic = 5;
    return s;
}

// The settings that differ, as "key: before -> after".
std::vector<std::string> Changes(const Settings& before, const Settings& after) {
    std::vector<std::string> changes;
    // Walking the settings table rather than naming fields means that a setting the dialog never
    // showed is compared as well.
    for (const SettingEntry& row : SettingsTable()) {
        // Turns either kind of setting into text, so one comparison serves both. A skill stored as
        // 2 instead of 3 would read "svskill: 3 -> 2", given that the key is spelled like the
        // field.
        auto value = [&row](const Settings& settings) {
            return row.type() == SETTING_STRING ? row.text(settings)
                                                : std::to_string(row.number(settings));
        };
        if (value(before) != value(after))
            changes.push_back(std::string(row.key) + ": " + value(before) + " -> " + value(after));
    }
    return changes;
}

// The sheet gets its settings through DoModal and its first page beforehand, unlike the other
// dialogs, which take the settings in their constructor. Both multiplayer cases share this.
int RunSheet(Settings& settings) {
    CMultiplayerSheet sheet;
    sheet.SetStartPage(settings.mppage);
    return sheet.DoModal(settings);
}

class DialogLoadStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // Fixed answers replace the real lookup, so the outcome does not depend on the network of
        // the machine running the test.
        platform::SetAddressResolver(
            {[] {
                 return platform::HostAddress{platform::HostLookup::Found, "192.168.1.20"};
             },
             [] { return std::vector<std::string>{"127.0.0.1"}; }});
        // These are fatal: if the joystick cannot be set up, the test body is skipped, while
        // TearDown still runs and undoes what was done.
        ASSERT_TRUE(InitDirectInput());
        ASSERT_TRUE(platform::AttachVirtualJoystick("Pad"));
    }
    void TearDown() override {
        ReleaseDirectInput();
        // The resolver is global to the process, so it is reset here to keep the fixed addresses
        // out of later tests.
        platform::SetAddressResolver({});
    }

    test::MessageRecorder messages;
};

// Each case loads the settings into a dialog, presses OK without touching a control, and expects
// no difference at all afterwards.
TEST_F(DialogLoadStoreTest, OkOnAnUnchangedDialogStoresWhatItLoaded) {
    struct Case {
        const char* name;
        std::function<void(Settings&)> adjust; // what the dialog itself would change
        std::function<int(Settings&)> run;
    } cases[] = {
        {"game setup", {}, [](Settings& s) { return CGameSetupDlg(s).DoModal(); }},
        {"weapon order", {}, [](Settings& s) { return CWeaponOrderDlg(s).DoModal(); }},
        {"weapon order, original change", [](Settings& s) { s.originalwpn = 1; },
         [](Settings& s) { return CWeaponOrderDlg(s).DoModal(); }},
        {"advanced setup", {}, [](Settings& s) { return CAdvancedSetupDlg(s).DoModal(); }},
        {"single map", {}, [](Settings& s) { return CSingleMapDlg(s, nullptr).DoModal(); }},
        {"multiplayer, client page", [](Settings& s) { s.mppage = 0; }, RunSheet},
        // Over IPX the client page would join on the LAN: the server page alone is shown.
        {"multiplayer, server page",
         [](Settings& s) {
             // Page and protocol are set together, and before the snapshot below, so neither
             // counts as a change made by the dialog.
             s.mppage = 1;
             s.mpprotocol = 1;
         },
         RunSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = AwayFromTheDefaults();
        // Most cases leave this empty, and calling an empty std::function would throw.
        if (c.adjust)
            c.adjust(settings);
        // Copied after the adjustment, so that only what the dialog stores can show up as a
        // difference.
        const Settings loaded = settings;
        // A new user for each case: the single queued OK belongs to this dialog alone, and
        // AllActionsUsed shows that its window really opened.
        test::ScriptedUser user;
        user.Then(test::PressOk);
        EXPECT_EQ(c.run(settings), platform::ui::kIdOk);
        EXPECT_TRUE(user.AllActionsUsed());
        // Comparing with an empty list makes a failure print the changed keys with both values.
        EXPECT_EQ(Changes(loaded, settings), std::vector<std::string>{});
    }
    // Covers all the cases together: none of the dialogs may complain about the settings it was
    // given.
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
