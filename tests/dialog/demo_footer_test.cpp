// Demos another engine recorded, with its footer: shown, played with its files, and kept whole
// when our information is added.
#include "demos/demo_info_controls.h"
#include "demos/demos_controls.h"
#include "demos/demos_dialog.h"
#include "demos/extra_info.h"

#include "demos_list.h"
#include "settings/engine_list.h"
#include "settings/settings.h"
#include "support/demo_files.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <filesystem>
#include <gtest/gtest.h>

using platform::MessageIcon;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

using test::ClickDemoRow;

// Adds a game folder with two games and two add-ons to the shared dialog fixture, and builds demos
// that end in a footer.
class DemoFooterDialogTest : public test::DemosDialogFixture {
  protected:
    DemoFooterDialogTest() {
        fs::create_directories(game());
        // The demos name zarn2.wad, the second entry, so a run that simply took the first game
        // would be noticed.
        settings.gamedir1 = (game() / "other.wad").string();
        settings.gamedir2 = (game() / "zarn2.wad").string();
        for (const char* name : {"other.wad", "zarn2.wad", "a.wad", "b.wad"})
            test::WriteFile(game() / name, "PWAD");
    }

    // Its last entry, COMMENT, starts like our COMM trailer.
    std::string Demo(const std::string& cmdline,
                     std::string engine = fs::path(FAKE_ENGINE_PATH).filename().string()) const {
        // The engine's name gets a version behind it, as in "other-port 2.6.1", so finding the
        // engine means matching the name apart from the version.
        return test::BareDemo() +
               test::Footer(
                   {{"PORTNAME", engine + " 2.6.1"}, {"CMDLINE", cmdline}, {"COMMENT", "gg"}});
    }
};

TEST_F(DemoFooterDialogTest, ADemoWithAFooterIsShownAndPlayedWithItsFiles) {
    test::WriteFile(game() / "other.lmp",
                    Demo(R"(-iwad "ZARN2.WAD" -file "a.wad" "b.wad" -skill 4)"));
    Run([&](OpenWindow& w) {
        ClickDemoRow(w, "other.lmp");
        const std::string summary = w.Item(demos::kInfo).Text();
        const std::string engineName = fs::path(FAKE_ENGINE_PATH).filename().string();
        for (const std::string& line :
             {"ENGINE: " + engineName + " 2.6.1", std::string("ENGINE IWAD: ZARN2.WAD"),
              std::string("ENGINE PWADS: a.wad b.wad"), std::string("ENGINE OPTIONS: -skill 4")})
            EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
        ClickDemoRow(w, "other.lmp", true);
        w.Close();
    });
    // The text after << is evaluated only when the check fails, and then there is a message for
    // front() to return.
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].argv.at(0), FAKE_ENGINE_PATH);
    // The last three lines carry the game, the demo and the add-ons, in that order. Lines before
    // them are not compared, and the subtraction needs at least three.
    const std::vector<std::string> tail(runs[0].lines.end() - 3, runs[0].lines.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"-IWAD zarn2.wad", "-playdemo " + gameDir() + "other.lmp",
                                        "-file a.wad b.wad"}))
        << runs[0].response;
    // The engine's own options are shown, never passed.
    EXPECT_EQ(runs[0].response.find("skill"), std::string::npos) << runs[0].response;
}

// The footer's engine chooses among the player's engines by their programs' names.
TEST_F(DemoFooterDialogTest, TheFootersEngineIsTheListsEngineOfThatName) {
    // The program is Other-Port, the footer says "other-port 2.6.1" and the display name has a
    // space for the hyphen and one more letter. Letter case must not matter, and the match cannot
    // rest on the display name.
    const fs::path other = scratch.path() / "engines" / "Other-Port";
    fs::create_directories(other.parent_path());
    fs::copy_file(FAKE_ENGINE_PATH, other);
    Engine listed;
    listed.name = "Other port \xc3\xa9";
    listed.program = other.string();
    settings.engines.engines = {listed};
    test::WriteFile(game() / "other.lmp",
                    Demo(R"(-iwad zarn2.wad -file a.wad b.wad)", "other-port"));
    Run([&](OpenWindow& w) {
        ClickDemoRow(w, "other.lmp", true);
        w.Close();
    });
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].argv.at(0), other.string());
    const std::vector<std::string> tail(runs[0].lines.end() - 3, runs[0].lines.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"-IWAD zarn2.wad", "-playdemo " + gameDir() + "other.lmp",
                                        "-file a.wad b.wad"}))
        << runs[0].response;
}

// An add-on with a folder in its name is left out with a warning, and the game still runs with
// a.wad. "+b.wad" is left out too, but without a message. Of the IWAD's full path just the file
// name reaches the engine.
TEST_F(DemoFooterDialogTest, AddOnsThatAreNotBareFileNamesAreNotPassed) {
    test::WriteFile(game() / "other.lmp",
                    Demo(R"(-iwad /usr/share/games/zarn2.wad -file maps/x.wad a.wad +b.wad)"));
    Run([&](OpenWindow& w) {
        ClickDemoRow(w, "other.lmp", true);
        w.Close();
    });
    const auto refused = [](const char* name) {
        return "The demo names the add-on file '" + std::string(name) +
               "', which is not a bare file name.\r\nIt is not passed.";
    };
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{refused("maps/x.wad")}));
    EXPECT_EQ(messages.messages.at(0).icon, MessageIcon::Warning);
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string> tail(runs[0].lines.end() - 3, runs[0].lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "-IWAD zarn2.wad", "-playdemo " + gameDir() + "other.lmp", "-file a.wad"}))
        << runs[0].response;
}

// A second edit replaces the chunk of the first instead of adding another, so the file must be the
// original bytes plus a single COMM chunk.
TEST_F(DemoFooterDialogTest, EditingAddsOurChunksAfterTheFooterAndLeavesItsBytes) {
    const std::string demo = Demo(R"(-iwad zarn2.wad -file a.wad b.wad)");
    test::WriteFile(game() / "other.lmp", demo);
    // The steps are used in the order they are queued: this one works the demo list, and each
    // Click on Edit opens a dialog that the next step handles.
    user.Then([&](OpenWindow& w) {
        ClickDemoRow(w, "other.lmp");
        w.Item(demos::kEdit).Click();
        w.Item(demos::kEdit).Click(); // once more, on what the first edit wrote
        w.Close();
    });
    for (const char* comment : {"fun", "fun again"}) {
        // `comment` is captured by value because the step runs after the loop has ended.
        user.Then([comment](OpenWindow& edit) {
            EXPECT_EQ(edit.Item(demo_info::kExe).Text(), "");
            test::Retype(edit.Item(demo_info::kComments), comment);
            edit.Item(platform::ui::kIdOk).Click();
        });
    }
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();

    const std::string written = test::ReadFile(game() / "other.lmp");
    EXPECT_EQ(written, demo + test::Chunk("COMM", "fun again"));
    platform::Messages read;
    // The footer's COMMENT entry holds "gg", so reading "fun again" also shows that the chunk was
    // taken and not the entry.
    const std::optional<LmpInfo> info = LMP_ReadExtraInfo(gameDir() + "other.lmp", read);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->comments, "fun again");
    const std::optional<DemoFooter> footer = LMP_ReadFooter(gameDir() + "other.lmp");
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->cmdline, "-iwad zarn2.wad -file a.wad b.wad");
}

} // namespace
