// The demos dialog: browsing folders, summaries, delete, edit and playback.
#include "demos/demos_dialog.h"

#include "box_rows.h"
#include "launch/game_folder.h"
#include "platform/system.h"
#include "platform/ui/list_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/demo_files.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ui::ListBox;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

constexpr int kList = 1055;
constexpr int kLine = 1032;
constexpr int kInfo = 1029;

int RowOf(OpenWindow& w, const std::string& entry) {
    const std::vector<std::string> rows = test::Rows<ListBox>(w.Item(kList));
    const auto found = std::find(rows.begin(), rows.end(), entry);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// The user clicks, or double-clicks, a row of the list.
void Click(OpenWindow& w, const std::string& entry, bool twice = false) {
    auto* list = qobject_cast<QListWidget*>(w.Item(kList).widget());
    const int row = RowOf(w, entry);
    ASSERT_GE(row, 0) << entry;
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

class DemosDialogTest : public testing::Test {
  protected:
    DemosDialogTest() {
        ResetSettings();
        fs::create_directories(game() / "sub" / "deeper");
        cfg_gamedir1 = (game() / "zarn2.wad").string();
        cfg_programpath = FAKE_ENGINE_PATH;
        test::WriteFile(game() / "zarn2.wad", "IWAD");
        test::WriteFile(game() / "good.lmp", test::BareDemo() + test::Chunk("IWAD", "zarn2.wad") +
                                                 test::Chunk("PWAD", "maps/a.wad b.deh") +
                                                 test::Chunk("COMM", "a close one"));
        test::WriteFile(game() / "BROKEN.LMP", "short");
        test::WriteFile(game() / "notes.txt", "not a demo");
        test::WriteFile(game() / "sub" / "inner.lmp", test::BareDemo());
    }
    ~DemosDialogTest() override { ResetSettings(); }

    fs::path game() const { return scratch.path() / "game"; }
    std::string gameDir() const { return game().string() + "/"; }

    void Run(const std::function<void(OpenWindow&)>& act) {
        user.Then(act);
        CDemosDlg dialog(nullptr);
        dialog.DoModal();
    }

    test::ScratchDir scratch;
    test::ScratchHome home{scratch.path()};
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
    test::MessageRecorder messages;
    test::ScriptedUser user;
};

TEST_F(DemosDialogTest, ListsDemosAndFoldersAndMovesThroughThem) {
    Run([&](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), "Demos");
        EXPECT_EQ(w.Item(kLine).Text(), gameDir());
        EXPECT_EQ(test::Rows<ListBox>(w.Item(kList)),
                  (std::vector<std::string>{"[..]", "[sub]", "BROKEN.LMP", "good.lmp"}));
        EXPECT_EQ(w.Item(kInfo).Text(), "");

        Click(w, "[sub]");
        EXPECT_EQ(w.Item(kInfo).Text(), "Not a demo.");
        Click(w, "[sub]", true);
        EXPECT_EQ(w.Item(kLine).Text(), gameDir() + "sub");
        EXPECT_EQ(test::Rows<ListBox>(w.Item(kList)),
                  (std::vector<std::string>{"[..]", "[deeper]", "inner.lmp"}));
        Click(w, "[..]", true);
        Click(w, "[..]", true);
        EXPECT_EQ(w.Item(kLine).Text(), scratch.path().string());
        w.Close();
    });
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemosDialogTest, TheRootHasNoParentEntry) {
    if (!platform::CanCreateFilesIn("/"))
        GTEST_SKIP() << "the root's game folder is the user's own";
    cfg_gamedir1 = "/zarn2.wad";
    Run([](OpenWindow& w) {
        EXPECT_EQ(w.Item(kLine).Text(), "/");
        EXPECT_EQ(RowOf(w, "[..]"), -1);
        w.Close();
    });
}

TEST_F(DemosDialogTest, ABrokenDemoLeavesTheGoodOnesSummary) {
    Run([](OpenWindow& w) {
        Click(w, "good.lmp");
        const std::string summary = w.Item(kInfo).Text();
        EXPECT_NE(summary.find("a close one"), std::string::npos) << summary;
        Click(w, "BROKEN.LMP");
        EXPECT_EQ(w.Item(kInfo).Text(), summary);
        w.Close();
    });
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
}

TEST_F(DemosDialogTest, DeleteAsksWithNoAsDefaultAndRemovesTheEntry) {
    Run([&](OpenWindow& w) {
        w.Item(1030).Click();
        Click(w, "good.lmp");
        messages.answer = MessageAnswer::No;
        w.Item(1030).Click();
        EXPECT_TRUE(fs::exists(game() / "good.lmp"));
        messages.answer = MessageAnswer::Yes;
        w.Item(1030).Click();
        EXPECT_FALSE(fs::exists(game() / "good.lmp"));
        EXPECT_EQ(RowOf(w, "good.lmp"), -1);
        EXPECT_EQ(w.Item(kInfo).Text(), "Deleted demo file '" + gameDir() + "good.lmp'.");
        EXPECT_EQ(ListBox(w.Item(kList)).CurSel(), -1);
        w.Item(1030).Click();
        w.Close();
    });
    const std::string path = gameDir() + "good.lmp";
    const std::string question = "Are you sure to delete the file:\r\n'" + path + "' ?";
    EXPECT_EQ(messages.messages,
              (std::vector<test::Message>{
                  {"You must select a file!", MessageIcon::None, MessageButtons::Ok},
                  {question, MessageIcon::None, MessageButtons::YesNo},
                  {question, MessageIcon::None, MessageButtons::YesNo},
                  {"You must select a file!", MessageIcon::None, MessageButtons::Ok},
              }));
}

TEST_F(DemosDialogTest, EditThenCancelStillRefreshesTheSummary) {
    user.Then([&](OpenWindow& w) {
        w.Item(1031).Click(); // nothing selected
        Click(w, "good.lmp");
        w.Item(1031).Click();
        EXPECT_NE(w.Item(kInfo).Text().find("edited elsewhere"), std::string::npos);
        w.Close();
    });
    user.Then([&](OpenWindow& edit) {
        EXPECT_EQ(edit.Caption(), "Demo info");
        // Another program changes the demo while the user looks at it.
        test::WriteFile(game() / "good.lmp",
                        test::BareDemo() + test::Chunk("COMM", "edited elsewhere"));
        edit.Item(platform::ui::kIdCancel).Click();
    });
    CDemosDlg dialog(nullptr);
    dialog.DoModal();
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].text, "You must select a file!");
}

TEST_F(DemosDialogTest, PlaybackByDoubleClickWithTheWindowBox) {
    Run([](OpenWindow& w) {
        w.Item(1058).Click(); // nothing selected
        w.Item(1100).Click();
        Click(w, "good.lmp", true);
        w.Close();
    });
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please select a demo from the list"});
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cwd + "/", gameDir());
    const std::vector<std::string>& lines = runs[0].lines;
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("-IWAD zarn2.wad")) << runs[0].response;
    EXPECT_TRUE(has("-playdemo " + gameDir() + "good.lmp")) << runs[0].response;
    EXPECT_TRUE(has("-win")) << runs[0].response;
    EXPECT_TRUE(has("-file maps/a.wad b.deh")) << runs[0].response;
}

TEST_F(DemosDialogTest, ADemoThatVanishedIsReportedAndNothingStarts) {
    Run([&](OpenWindow& w) {
        Click(w, "good.lmp");
        fs::remove(game() / "good.lmp");
        messages.messages.clear();
        w.Item(1058).Click();
        w.Close();
    });
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"File Error: Unable to open " + gameDir() +
                                                         "good.lmp for reading."});
    EXPECT_TRUE(engine.Runs().empty());
}

TEST_F(DemosDialogTest, NothingIsRememberedBetweenOpenings) {
    Run([](OpenWindow& w) {
        w.Item(1100).Click();
        Click(w, "[sub]", true);
        w.Close();
    });
    Run([&](OpenWindow& w) {
        EXPECT_EQ(w.Item(1100).Check(), 0);
        EXPECT_EQ(w.Item(kLine).Text(), gameDir());
        EXPECT_EQ(ListBox(w.Item(kList)).CurSel(), -1);
        w.Close();
    });
}

// Game data installed read-only: the dialog opens on the user's folder for the game, where the
// recordings are, and plays them back there.
TEST_F(DemosDialogTest, AReadOnlyGameShowsAndPlaysTheUsersFolder) {
    const std::string userDir = (home.dataFolder() / UserGameFolderName(gameDir())).string() + "/";
    fs::create_directories(userDir);
    test::WriteFile(fs::path(userDir) / "mine.lmp", test::BareDemo() +
                                                        test::Chunk("IWAD", "zarn2.wad") +
                                                        test::Chunk("PWAD", "maps/a.wad"));
    const std::vector<std::string> before = test::TreeOf(game());
    const test::ReadOnlyFolder readOnly(game());
    Run([&](OpenWindow& w) {
        EXPECT_EQ(w.Item(kLine).Text(), userDir);
        EXPECT_EQ(test::Rows<ListBox>(w.Item(kList)),
                  (std::vector<std::string>{"[..]", "mine.lmp"}));
        Click(w, "mine.lmp", true);
        w.Close();
    });
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cwd + "/", userDir);
    const std::vector<std::string> tail(runs[0].lines.end() - 3, runs[0].lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-IWAD " + gameDir() + "zarn2.wad",
                                              "-playdemo " + userDir + "mine.lmp",
                                              "-file " + gameDir() + "maps/a.wad"}));
    EXPECT_EQ(test::TreeOf(game()), before);
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
}

} // namespace
