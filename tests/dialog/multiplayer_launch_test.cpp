#include "app/launcher_dialog.h"
#include "platform/network.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <Qt>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

class MultiplayerLaunchTest : public testing::Test {
  protected:
    void SetUp() override {
        g_startupDir = scratch.dir();
        ResetSettings();
        platform::SetAddressResolver(
            {[] {
                 return platform::HostAddress{platform::HostLookup::Found, "192.168.1.20"};
             },
             {}});
    }
    void TearDown() override {
        platform::SetAddressResolver({});
        ResetSettings();
    }

    test::ScratchDir scratch;
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

TEST_F(MultiplayerLaunchTest, TheButtonOpensThePageUsedLastAndCancelLaunchesNothing) {
    cfg_mppage = 1;
    SaveSettings(); // no first-run welcome
    user.Then([&](OpenWindow& main) {
        EXPECT_TRUE(main.Item(1008).IsEnabled());
        main.Item(1008).Click();
        EXPECT_TRUE(messages.messages.empty()) << "nothing launched";
        main.Item(1008).Click();
        main.PressKey(Qt::Key_Escape);
    });
    user.Then([](OpenWindow& sheet) {
        EXPECT_EQ(sheet.Caption(), "Start a multiplayer game");
        EXPECT_EQ(sheet.ActivePage(), 1);
        sheet.SelectPage(0);
        sheet.PressKey(Qt::Key_Escape);
    });
    user.Then([](OpenWindow& sheet) {
        EXPECT_EQ(sheet.ActivePage(), 0) << "the page activated last, though cancelled";
        sheet.Close();
    });
    CLauncherDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_EQ(user.openedCaptions,
              (std::vector<std::string>{"Zarn Velmire Launcher", "Start a multiplayer game",
                                        "Start a multiplayer game"}));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
