// Launches with the engines of the player's list: their option sets, their way of taking the
// options, and a demo choosing among them. The fake engine logs what it was given.
#include "launch/launch.h"

#include "launch/game_folder.h"
#include "launch/joystick_service.h"
#include "launch/response_file.h"
#include "settings/settings.h"
#include "support/engine_arguments.h"
#include "support/fake_engine_log.h"
#include "support/make_engine.h"
#include "support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using platform::MessageButtons;
using platform::MessageIcon;

namespace {

using test::MakeEngine;

namespace fs = std::filesystem;

class EngineLaunchTest : public ::testing::Test {
  protected:
    EngineLaunchTest() {
        fs::create_directories(scratch.path() / "Zarn é games");
        fs::create_directories(scratch.path() / "engines");
        for (const char* copy : {"engines/zarn-velmire", "engines/Classic-Engine"})
            fs::copy_file(FAKE_ENGINE_PATH, scratch.path() / copy);
        settings.gamedir1 = GameDir() + "zarn2.wad";
        settings.programpath = Program("zarn-velmire");
    }
    ~EngineLaunchTest() override { ReleaseDirectInput(); }

    std::string GameDir() const { return scratch.dir() + "Zarn é games/"; }
    std::string Program(const std::string& name) const { return scratch.dir() + "engines/" + name; }

    Settings settings = DefaultSettings();
    test::ScratchDir scratch;
    test::ScratchHome home{scratch.path()};
    test::MessageRecorder messages;
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
};

// On the command line the engine gets, one by one, the arguments its response file lists: a
// folder and an add-on with a blank and é each whole. The file is written all the same.
TEST_F(EngineLaunchTest, AnEngineOnTheCommandLineGetsWhatItsResponseFileLists) {
    settings.engines.engines = {
        MakeEngine("Mine", settings.programpath, "zarn-velmire", OptionPass::CommandLine)};
    settings.spuseaddfiles = 1;
    settings.spaddfiles = "\"my maps é.wad\" b.wad";
    settings.spmap = "MAP07";
    settings.spusecmdline = 1;
    settings.spcmdline = "+name \"Zoë R\"";
    // Run elsewhere, the engine is told the game's folder in full.
    const test::ReadOnlyFolder readOnly(scratch.path() / "Zarn é games");
    const std::string userDir = (home.dataFolder() / UserGameFolderName(GameDir())).string() + "/";

    Launch(settings, nullptr, LaunchMode::SingleMap, messages.Keep());

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    const std::string file = test::ReadFile(userDir + "zarnargs.tmp");
    std::vector<std::string> expected = {settings.programpath};
    for (const std::string& argument : test::EngineArguments(file))
        expected.push_back(argument);
    EXPECT_EQ(runs[0].argv, expected);
    for (const std::string& whole :
         {GameDir() + "zarn2.wad", GameDir() + "my maps é.wad", std::string("Zoë R")})
        EXPECT_NE(std::find(runs[0].argv.begin(), runs[0].argv.end(), whole), runs[0].argv.end())
            << whole;
    EXPECT_TRUE(runs[0].missing.empty());
    EXPECT_TRUE(messages.messages.empty());
}

// A classic engine gets the launch in its own words.
TEST_F(EngineLaunchTest, AClassicEngineGetsItsOwnOptions) {
    settings.engines.engines = {
        MakeEngine("Classic", Program("Classic-Engine"), "classic", OptionPass::ResponseFile)};
    settings.programpath = Program("Classic-Engine");
    settings.spmap = "MAP07";
    settings.spfastmonsters = 1;
    settings.displaymode = 2;
    settings.originalwpn = 0;
    Launch(settings, nullptr, LaunchMode::SingleMap, messages.Keep());
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{Program("Classic-Engine"), "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].lines, (std::vector<std::string>{"-IWAD zarn2.wad", "-warp 07", "-fast"}));
}

// A demo recorded under a name the list holds plays with that engine, in its words, and nothing
// is said; under a name it does not hold, with the engine in use, and the box says where the
// engines are set up.
TEST_F(EngineLaunchTest, ADemoPlaysWithThePlayersEngineOfItsName) {
    settings.engines.engines = {
        MakeEngine("Classic", Program("Classic-Engine"), "classic", OptionPass::CommandLine)};
    LmpInfo demo;
    demo.filename = GameDir() + "demo1.lmp";
    demo.windowed = 1;
    demo.exe = "CLASSIC-ENGINE.EXE";
    Launch(settings, &demo, LaunchMode::Playback, messages.Keep());
    demo.exe = "other-engine";
    Launch(settings, &demo, LaunchMode::Playback, messages.Keep());

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].argv,
              (std::vector<std::string>{Program("Classic-Engine"), "-IWAD", "zarn2.wad",
                                        "-playdemo", demo.filename, "-window"}));
    EXPECT_EQ(runs[1].argv, (std::vector<std::string>{settings.programpath, "@zarnargs.tmp"}));
    EXPECT_EQ(messages.messages,
              (std::vector<test::Message>{
                  {"The demo asks for the engine 'other-engine', which is not one of the engines "
                   "set up in Game Mode...\r\nThe demo is played with " +
                       settings.programpath,
                   MessageIcon::Warning, MessageButtons::Ok}}));
}

// An engine that reads no response file says it cannot find "@zarnargs.tmp": the report tells
// the player what to change.
TEST_F(EngineLaunchTest, AnEngineWithoutResponseFilesIsToldToTakeTheCommandLine) {
    setenv("FAKE_ENGINE_STDERR", "Unable to find required file \"@zarnargs.tmp\"\n", 1);
    setenv("FAKE_ENGINE_EXIT", "1", 1);
    testing::internal::CaptureStderr();
    Launch(settings, nullptr, LaunchMode::Plain, messages.Keep());
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Set it to take its options on the command line"),
              std::string::npos)
        << messages.Texts()[0];
}

} // namespace
