#include "dialogs/client_page_controls.h"
#include "dialogs/multiplayer_sheet.h"
#include "dialogs/server_page_controls.h"
#include "platform/network.h"
#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <sstream>

using platform::HostAddress;
using platform::HostLookup;
using platform::ui::kIdCancel;
using platform::ui::kIdOk;
using platform::ui::OpenWindow;

namespace {

// These are both the sheet's page indexes and the values stored in mppage.
constexpr int kClient = 0;
constexpr int kServer = 1;

// The launcher.cfg lines of the server's own settings in `settings`.
std::string ServerSettings(const Settings& settings) {
    // Working on the formatted text covers each setting whose line starts with "sv" without naming
    // it here, so a newly added one is compared too.
    std::istringstream text(FormatSettings(settings));
    std::string line, server;
    while (std::getline(text, line))
        if (line.starts_with("sv"))
            server += line + "\n";
    return server;
}

// Holds one sheet and one settings object for the whole test. Loops that need a fresh start must
// reset the settings themselves, as OK and Cancel both write to them.
class MultiplayerSheetTest : public testing::Test {
  protected:
    void SetUp() override {
        settings.gamedir1 = "/games/zarn2/zarn2.wad";
        // Returns `host` as it is at the time of the lookup, so a test can change the answer
        // between showings. The second function lists the machine's own addresses.
        platform::SetAddressResolver({[this] {
                                          ++lookups;
                                          return host;
                                      },
                                      [] { return std::vector<std::string>{"127.0.0.1"}; }});
    }
    // The resolver's lambda points into this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { platform::SetAddressResolver({}); }

    // Opens the sheet on the page `mppage` names, as the main dialog does.
    int Run(const std::function<void(OpenWindow&)>& act) {
        // The action is queued and the start page set before DoModal, which returns only once the
        // action has closed the sheet. The result is the id of the button that closed it, with
        // Escape counting as Cancel and Return as OK.
        user.Then(act);
        sheet.SetStartPage(settings.mppage);
        return sheet.DoModal(settings);
    }

    Settings settings = DefaultSettings();
    HostAddress host{HostLookup::Found, "192.168.1.20"};
    int lookups = 0;
    // The same sheet serves each Run of a test, so anything it keeps from an earlier showing would
    // be noticed.
    CMultiplayerSheet sheet;
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

TEST_F(MultiplayerSheetTest, FirstUseOpensOnTheClientWithTcpIpAndLan) {
    const int result = Run([](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), "Start a multiplayer game");
        EXPECT_EQ(w.PageCount(), 2);
        EXPECT_EQ(w.ActivePage(), kClient);
        // The template id follows the active page: 107 for the client, 128 for the server.
        EXPECT_EQ(w.TemplateId(), 107);
        EXPECT_EQ(w.Item(client_page::kTcpIp).Check(), 1);
        EXPECT_EQ(w.Item(client_page::kIpx).Check(), 0);
        EXPECT_EQ(w.Item(client_page::kConnectLan).Check(), 1);
        EXPECT_EQ(w.Item(client_page::kConnectServer).Check(), 0);
        EXPECT_TRUE(w.Item(client_page::kConnectServer).IsEnabled());
        EXPECT_FALSE(w.Item(client_page::kServerAddress).IsEnabled())
            << "the address box and its history";
        EXPECT_TRUE(w.Item(client_page::kAddOptions).IsEnabled());
        w.PressKey(OpenWindow::Key::Escape);
    });
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(settings.mppage, kClient);
    // The address is looked up for the server page only, and that page was not shown.
    EXPECT_EQ(lookups, 0);
}

// Protocol and connection are two pairs of radio buttons that depend on each other. IPX allows
// only the LAN choice, so it moves the connection there and disables the other button. The address
// box is enabled only while TCP/IP and a specified server are both chosen.
TEST_F(MultiplayerSheetTest, IpxForcesLanAndTcpIpLeavesTheAddressOffUntilChosen) {
    settings.clconnect = 1;
    settings.cltxtipaddress = "10.0.0.5";
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(client_page::kConnectServer).Check(), 1);
        EXPECT_TRUE(w.Item(client_page::kServerAddress).IsEnabled());
        EXPECT_EQ(w.Item(client_page::kServerAddress).Text(), "10.0.0.5");

        // The stored choice was a specified server, so this click has to change the connection as
        // well as the protocol.
        w.Item(client_page::kIpx).Click();
        EXPECT_EQ(w.Item(client_page::kIpx).Check(), 1);
        EXPECT_EQ(w.Item(client_page::kTcpIp).Check(), 0);
        EXPECT_EQ(w.Item(client_page::kConnectServer).Check(), 0);
        EXPECT_FALSE(w.Item(client_page::kConnectServer).IsEnabled());
        EXPECT_EQ(w.Item(client_page::kConnectLan).Check(), 1);
        EXPECT_FALSE(w.Item(client_page::kServerAddress).IsEnabled());

        w.Item(client_page::kTcpIp).Click();
        EXPECT_EQ(w.Item(client_page::kIpx).Check(), 0);
        EXPECT_TRUE(w.Item(client_page::kConnectServer).IsEnabled());
        // Going back to TCP/IP makes the server choice available again but does not restore it:
        // the user had it before IPX, and the sheet stays on LAN.
        EXPECT_EQ(w.Item(client_page::kConnectLan).Check(), 1);
        EXPECT_FALSE(w.Item(client_page::kServerAddress).IsEnabled())
            << "until 'Connect to specified server'";

        w.Item(client_page::kConnectServer).Click();
        EXPECT_TRUE(w.Item(client_page::kServerAddress).IsEnabled());
        EXPECT_EQ(w.Item(client_page::kConnectLan).Check(), 0);
        w.Item(client_page::kConnectLan).Click();
        EXPECT_FALSE(w.Item(client_page::kServerAddress).IsEnabled());
        EXPECT_EQ(w.Item(client_page::kConnectServer).Check(), 0);
        w.Item(kIdOk).Click();
    });
    // The last clicks chose LAN and TCP/IP, and both are stored as 0; the specified server and IPX
    // are stored as 1.
    EXPECT_EQ(settings.clconnect, 0);
    EXPECT_EQ(settings.mpprotocol, 0);
    EXPECT_EQ(settings.cltxtipaddress, "10.0.0.5") << "the disabled box is still read";
}

// The stored pair contradicts itself: IPX together with a specified server. The page settles it in
// favour of IPX when it opens, and OK writes the corrected clconnect back, 1 becoming 0.
TEST_F(MultiplayerSheetTest, StoredIpxOpensTheClientOnLanAndOkStoresIt) {
    settings.mpprotocol = 1;
    settings.clconnect = 1;
    const int result = Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(client_page::kIpx).Check(), 1);
        EXPECT_EQ(w.Item(client_page::kTcpIp).Check(), 0);
        EXPECT_EQ(w.Item(client_page::kConnectLan).Check(), 1);
        EXPECT_EQ(w.Item(client_page::kConnectServer).Check(), 0);
        EXPECT_FALSE(w.Item(client_page::kConnectServer).IsEnabled());
        EXPECT_FALSE(w.Item(client_page::kServerAddress).IsEnabled());
        w.PressKey(OpenWindow::Key::Return);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(settings.clconnect, 0);
    EXPECT_EQ(settings.mpprotocol, 1);
}

// Recording, split screen and protocol appear on both pages but are stored once, in the mp
// settings. Leaving a page hands its state to the other one, and closing the sheet stores them
// even on Cancel, along with the page that was active.
TEST_F(MultiplayerSheetTest, LocalOptionsFollowTabSwitchesAndSurviveCancel) {
    Run([](OpenWindow& w) {
        w.Item(client_page::kRecordDemo).Click();
        w.Item(client_page::kIpx).Click();
        w.SelectPage(kServer);
        EXPECT_EQ(w.TemplateId(), 128);
        // Ticked on the client page only, so the tick must have come across with the switch.
        EXPECT_EQ(w.Item(server_page::kRecordDemo).Check(), 1);
        EXPECT_EQ(w.Item(server_page::kSplitScreen).Check(), 0);
        EXPECT_EQ(w.Item(server_page::kIpx).Check(), 1);
        EXPECT_EQ(w.Item(server_page::kTcpIp).Check(), 0);
        // Changed on the server page to check the way back: the client page must show it along
        // with the recording tick made there.
        w.Item(server_page::kSplitScreen).Click();
        w.SelectPage(kClient);
        EXPECT_EQ(w.Item(client_page::kRecordDemo).Check(), 1);
        EXPECT_EQ(w.Item(client_page::kSplitScreen).Check(), 1);
        w.SelectPage(kServer);
        w.Item(kIdCancel).Click();
    });
    EXPECT_EQ(settings.mprecorddemo, 1);
    EXPECT_EQ(settings.mpsplitscreen, 1);
    EXPECT_EQ(settings.mpprotocol, 1);
    EXPECT_EQ(settings.mppage, kServer);
    EXPECT_EQ(settings.clconnect, 0) << "Cancel applies nothing";
}

// OK stores the pages that were shown, not just the active one. For the options both pages share,
// the page confirmed decides.
TEST_F(MultiplayerSheetTest, OkOnTheServerStoresBothPagesWithTheServersLocalOptions) {
    const int result = Run([](OpenWindow& w) {
        w.Item(client_page::kConnectServer).Click();
        w.Item(client_page::kServerAddress).SetText("zarn.example.net");
        w.Item(client_page::kAddOptions).SetText("+name Ilse");
        w.Item(client_page::kRecordDemo).Click();
        w.SelectPage(kServer);
        w.Item(server_page::kRecordDemo)
            .Click(); // the server page unticks what the client page ticked
        w.Item(server_page::kUseTimeLimit).Click();
        EXPECT_TRUE(w.Item(server_page::kTimeLimit).IsEnabled());
        // The box shows a number already, which has to be replaced and not extended.
        test::Retype(w.Item(server_page::kTimeLimit), "20");
        EXPECT_FALSE(w.Item(server_page::kFragLimit).IsEnabled());
        w.Item(server_page::kNoMonsters).Click();
        w.Item(server_page::kAddFiles).SetText("mymaps.wad");
        w.Item(server_page::kAddOptions).SetText("+color red");
        w.Item(kIdOk).Click();
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(settings.mppage, kServer);
    EXPECT_EQ(settings.clconnect, 1);
    EXPECT_EQ(settings.cltxtipaddress, "zarn.example.net");
    // The address goes to two settings: the text of the box and the history it offers, which now
    // holds this one entry.
    EXPECT_EQ(settings.clcmbipaddress, "zarn.example.net");
    EXPECT_EQ(settings.claddoptions, "+name Ilse");
    // Ticked on the client page and then unticked on the server page; the later state wins.
    EXPECT_EQ(settings.mprecorddemo, 0);
    EXPECT_EQ(settings.svchktimelimit, 1);
    EXPECT_EQ(settings.svtimelimit, 20);
    EXPECT_EQ(settings.svchkfraglimit, 0);
    EXPECT_EQ(settings.svnomonsters, 1);
    // Nobody touched the skill. The list's first entry is stored as 1, not 0.
    EXPECT_EQ(settings.svskill, 1);
    EXPECT_EQ(settings.svaddfiles, "mymaps.wad");
    EXPECT_EQ(settings.svcmbaddoptions, "+color red");
    // The server page was shown once, so there is one lookup.
    EXPECT_EQ(lookups, 1);
}

// OK with the server page never shown must not touch the server's settings. The zeros matter here:
// that page shows a zero limit or skill as its lowest value and would store 1 in its place.
TEST_F(MultiplayerSheetTest, OkOnTheClientLeavesTheServerAlone) {
    settings.svtimelimit = 0;
    settings.svskill = 0;
    settings.svmap = "nowhere";
    settings.svcmbaddfiles = "a.wad\tb.wad";
    // Taken before the sheet opens, since Run changes the same settings object.
    const std::string before = ServerSettings(settings);
    Run([](OpenWindow& w) {
        w.Item(client_page::kSplitScreen).Click();
        w.Item(kIdOk).Click();
    });
    EXPECT_EQ(ServerSettings(settings), before);
    EXPECT_EQ(settings.mpsplitscreen, 1);
    EXPECT_EQ(settings.mppage, kClient);
    // No lookup confirms that the server page was never shown, so the equal text above is not the
    // result of a page that read and wrote back the same values.
    EXPECT_EQ(lookups, 0);
    EXPECT_TRUE(messages.messages.empty());
}

// Gives the server page values that differ from the first entry or the unticked state, so that a
// control left unfilled shows up, then checks that the untouched ones come back unchanged.
TEST_F(MultiplayerSheetTest, ServerPageShowsAndStoresItsSettings) {
    settings.mppage = kServer;
    settings.svchkfraglimit = 1;
    settings.svfraglimit = 50;
    settings.svgamemode = 2;
    settings.svteammode = 1;
    settings.svskill = 4;
    // Stored in lower case on purpose: the page finds the map all the same, shows it as MAP07 and
    // stores it that way.
    settings.svmap = "map07";
    settings.svteamdamage = 1;
    settings.svrespawnmonsters = 1;
    settings.svnotime = 1;
    settings.svmaxplayers = 4;
    settings.svaddfiles = "old.wad";
    // Queued ahead of the Browse click that asks for it. The file lies in the game's folder and is
    // added by its bare name, after a space, to what the box holds: "old.wad" becomes "old.wad
    // extra.wad".
    user.PickFiles({"/games/zarn2/extra.wad"});
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.ActivePage(), kServer);
        EXPECT_EQ(w.Item(server_page::kAddress).Text(), "192.168.1.20");
        EXPECT_EQ(w.Item(server_page::kFragLimit).Text(), "50");
        EXPECT_TRUE(w.Item(server_page::kFragLimit).IsEnabled());
        EXPECT_FALSE(w.Item(server_page::kTimeLimit).IsEnabled());
        // Only the number's box follows the tick, not the arrows beside it.
        EXPECT_TRUE(w.Item(server_page::kTimeLimitSpin).IsEnabled())
            << "spin controls stay enabled";
        EXPECT_EQ(w.Item(server_page::kPlayers).Text(), "4");
        EXPECT_EQ(w.Item(server_page::kGameMode).Text(), "Deathmatch 2.0");
        EXPECT_EQ(w.Item(server_page::kTeamPlay).Text(), "by Color");
        EXPECT_EQ(w.Item(server_page::kSkill).Text(), "Ultra-Violence");
        EXPECT_EQ(w.Item(server_page::kMap).Text(), "MAP07");
        EXPECT_EQ(w.Item(server_page::kTeamDamage).Check(), 1);
        EXPECT_EQ(w.Item(server_page::kRespawnMonsters).Check(), 1);
        EXPECT_EQ(w.Item(server_page::kNoTime).Check(), 1);
        EXPECT_EQ(WidgetOf(w.Item(server_page::kNoTime))->toolTip().toStdString(),
                  "Do not compare file time between server and client");
        EXPECT_EQ(WidgetOf(w.Item(server_page::kPlayersSpin))->toolTip().toStdString(),
                  "Maximum number of computers who can join in your game.");
        EXPECT_EQ(WidgetOf(w.Item(server_page::kAddress))->toolTip().toStdString(),
                  "This is the IP address that other players can use to join your game.");
        EXPECT_EQ(WidgetOf(w.Item(server_page::kNoMonsters))->toolTip().toStdString(),
                  "Play without monsters");
        EXPECT_TRUE(WidgetOf(w.Item(server_page::kUseTimeLimit))->toolTip().isEmpty());
        w.Item(server_page::kBrowseAddFiles).Click();
        EXPECT_EQ(w.Item(server_page::kAddFiles).Text(), "old.wad extra.wad");
        w.Item(server_page::kBrowseAddOptions).Click(); // has no action
        // Unticks the limit that the settings had on. The box is disabled but keeps its 50.
        w.Item(server_page::kUseFragLimit).Click();
        EXPECT_FALSE(w.Item(server_page::kFragLimit).IsEnabled());
        w.Item(kIdOk).Click();
    });
    EXPECT_EQ(settings.svchkfraglimit, 0);
    EXPECT_EQ(settings.svfraglimit, 50) << "read although its box is off";
    EXPECT_EQ(settings.svgamemode, 2);
    EXPECT_EQ(settings.svteammode, 1);
    EXPECT_EQ(settings.svskill, 4);
    EXPECT_EQ(settings.svmap, "MAP07");
    EXPECT_EQ(settings.svmaxplayers, 4);
    EXPECT_EQ(settings.svaddfiles, "old.wad extra.wad");
    // The history receives the full text of the box as one entry, not one entry for each file.
    EXPECT_EQ(settings.svcmbaddfiles, "old.wad extra.wad");
    EXPECT_EQ(settings.svnotime, 1);
    EXPECT_EQ(settings.clconnect, 0) << "the client page was never made";
}

// The limits, the player count and the skill start from the defaults, below the lowest value their
// controls can show. The controls move them up to 1, and OK then stores what is shown, so merely
// confirming the page changes the settings.
TEST_F(MultiplayerSheetTest, StoredZeroLimitsShowAndAreStoredAsOne) {
    settings.mppage = kServer;
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(server_page::kTimeLimit).Text(), "1");
        EXPECT_EQ(w.Item(server_page::kFragLimit).Text(), "1");
        EXPECT_EQ(w.Item(server_page::kPlayers).Text(), "1");
        EXPECT_EQ(w.Item(server_page::kSkill).Text(), "I'm too young to die");
        w.Item(kIdOk).Click();
    });
    EXPECT_EQ(settings.svtimelimit, 1);
    EXPECT_EQ(settings.svfraglimit, 1);
    EXPECT_EQ(settings.svmaxplayers, 1);
    EXPECT_EQ(settings.svskill, 1);
}

// The time limit runs from 1 to 99. Typed text that is empty or outside that range is dropped and
// the earlier value stays: 150 over 20 gives 20, not 99. A stored value is treated differently and
// is moved to the nearest end, so 120 opens as 99.
TEST_F(MultiplayerSheetTest, TypedLimitsOutsideTheRangeKeepTheLastValidPosition) {
    struct Case {
        int stored;
        const char* typed; // none: left as shown
        int want;
    } cases[] = {
        {20, "150", 20}, {20, "35", 35}, {20, "", 20}, {20, "0", 20}, {120, nullptr, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "nothing typed");
        // The previous case's OK has stored its result here, so each case starts again from the
        // defaults and has to set the game's path again as well.
        settings = DefaultSettings();
        settings.gamedir1 = "/games/zarn2/zarn2.wad";
        settings.mppage = kServer;
        settings.svchktimelimit = 1;
        settings.svtimelimit = c.stored;
        Run([&](OpenWindow& w) {
            // Without typed text the case checks what opening and confirming alone do to the
            // stored value.
            if (c.typed)
                test::Retype(w.Item(server_page::kTimeLimit), c.typed);
            w.Item(kIdOk).Click();
        });
        EXPECT_EQ(settings.svtimelimit, c.want);
    }
}

// Covers the keyboard path to the three numbers that have arrows. The cases walk over both ends of
// the ranges: players from 4 go 5, 6, 7, 6; from 2 they stop at 1 and from 31 at 32. A frag limit
// of 666 is the highest, so Up leaves it there and Down gives 665.
TEST_F(MultiplayerSheetTest, EverySpinValueIsReachedByTabAndSteppedByTheArrowKeys) {
    struct Case {
        int id; // the buddy that shows the value
        // A pointer to the field lets one loop fill and check a different setting in each case.
        int32_t Settings::*setting;
        int stored;
        std::vector<OpenWindow::Key> keys;
        const char* shown;
    } cases[] = {
        {server_page::kPlayers,
         &Settings::svmaxplayers,
         4,
         {OpenWindow::Key::Up, OpenWindow::Key::Up, OpenWindow::Key::Up, OpenWindow::Key::Down},
         "6"},
        {server_page::kPlayers,
         &Settings::svmaxplayers,
         2,
         {OpenWindow::Key::Down, OpenWindow::Key::Down},
         "1"},
        {server_page::kPlayers,
         &Settings::svmaxplayers,
         31,
         {OpenWindow::Key::Up, OpenWindow::Key::Up},
         "32"},
        {server_page::kTimeLimit,
         &Settings::svtimelimit,
         20,
         {OpenWindow::Key::Up, OpenWindow::Key::Up},
         "22"},
        {server_page::kFragLimit,
         &Settings::svfraglimit,
         666,
         {OpenWindow::Key::Up, OpenWindow::Key::Down},
         "665"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " from " + std::to_string(c.stored));
        settings = DefaultSettings();
        settings.gamedir1 = "/games/zarn2/zarn2.wad";
        settings.mppage = kServer;
        // Both limits are ticked because a disabled box cannot take the focus, and Tab would pass
        // it by.
        settings.svchktimelimit = 1;
        settings.svchkfraglimit = 1;
        settings.*c.setting = c.stored;
        Run([&](OpenWindow& w) {
            QWidget* value = WidgetOf(w.Item(c.id));
            // Forty steps are the bound that ends the loop when Tab never reaches the box; the
            // check below then reports it.
            for (int tabs = 0; tabs < 40 && WindowOf(w)->focusWidget() != value; ++tabs)
                w.PressKey(OpenWindow::Key::Tab);
            EXPECT_EQ(WindowOf(w)->focusWidget(), value) << "Tab never reaches it";
            // The keys are sent only when the right box has the focus, as they would otherwise
            // change some other control. The sheet is still confirmed either way, so that DoModal
            // returns and the next case can run.
            if (WindowOf(w)->focusWidget() == value) {
                for (OpenWindow::Key key : c.keys)
                    w.PressKey(key);
                EXPECT_EQ(w.Item(c.id).Text(), c.shown);
            }
            w.Item(kIdOk).Click();
        });
        EXPECT_EQ(settings.*c.setting, std::stoi(c.shown));
    }
}

// The address is looked up when the server page first appears in a showing, and the result is kept
// until the sheet closes. Switching away and back must neither look it up again nor repeat the
// message, but opening the sheet anew does both.
TEST_F(MultiplayerSheetTest, FailedAddressLookupIsReportedOncePerShowing) {
    struct Case {
        HostLookup result;
        const char* message;
    } cases[] = {
        {HostLookup::NoHostName, "GetLocalAddress() FAILED"},
        {HostLookup::NotResolved, "GetHostByName() FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.messages.clear();
        // The resolver reads `host` at each lookup, so the new result takes effect without
        // installing it again.
        host = {c.result, ""};
        lookups = 0;
        settings.mppage = kClient;
        for (int showing = 1; showing <= 2; ++showing) {
            Run([&](OpenWindow& w) {
                // In the first showing nothing may be reported before the server page is selected.
                // In the second the record already holds the first one's message.
                EXPECT_TRUE(messages.messages.empty() || showing == 2);
                w.SelectPage(kServer);
                EXPECT_EQ(w.Item(server_page::kAddress).Text(), "<error>");
                w.SelectPage(kClient);
                // The second visit to the page in the same showing, which must get by with the
                // first one's result.
                w.SelectPage(kServer);
                EXPECT_EQ(w.Item(server_page::kAddress).Text(), "<error>");
                w.Close();
            });
            EXPECT_EQ(lookups, showing);
            // The record is not cleared between showings, so it holds one copy after the first and
            // two after the second.
            EXPECT_EQ(messages.Texts(), std::vector<std::string>(showing, c.message));
        }
    }
}

// The address is of use only with TCP/IP, so the box and its label are enabled and disabled
// together as the protocol changes. The test starts from a stored IPX and goes both ways.
TEST_F(MultiplayerSheetTest, ServerProtocolEnablesTheAddressAndItsLabel) {
    settings.mppage = kServer;
    settings.mpprotocol = 1;
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(server_page::kIpx).Check(), 1);
        EXPECT_FALSE(w.Item(server_page::kAddress).IsEnabled());
        EXPECT_FALSE(w.Item(server_page::kAddressLabel).IsEnabled());
        w.Item(server_page::kTcpIp).Click();
        EXPECT_EQ(w.Item(server_page::kIpx).Check(), 0);
        EXPECT_TRUE(w.Item(server_page::kAddress).IsEnabled());
        EXPECT_TRUE(w.Item(server_page::kAddressLabel).IsEnabled());
        w.Item(server_page::kIpx).Click();
        EXPECT_EQ(w.Item(server_page::kTcpIp).Check(), 0);
        EXPECT_FALSE(w.Item(server_page::kAddress).IsEnabled());
        EXPECT_FALSE(w.Item(server_page::kAddressLabel).IsEnabled());
        // Ends on the protocol that was not stored at the start, so that the 0 checked below must
        // come from the page.
        w.Item(server_page::kTcpIp).Click();
        w.Item(kIdOk).Click();
    });
    EXPECT_EQ(settings.mpprotocol, 0);
}

} // namespace
