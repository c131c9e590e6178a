// The fake engine that launch tests start in place of the game.
#include "demos/demo_summary.h"
#include "platform/process.h"
#include "support/fake_engine_log.h"
#include "support/test_support.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The members are built in the order they stand here, so the log's path can be taken from
// `scratch`. The tests write `zarnargs.tmp` without a folder and expect the engine to see the
// scratch folder as its working directory.
class FakeEngineTest : public ::testing::Test {
  protected:
    // Passes the engine one argument, `@zarnargs.tmp`. The tests write that file first, except
    // where its absence is what is tested.
    static platform::ProgramRun Run() {
        return platform::RunProgramAndWait(FAKE_ENGINE_PATH, {"@zarnargs.tmp"});
    }

    test::ScratchDir scratch;
    test::MessageRecorder messages;
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
};

TEST_F(FakeEngineTest, RecordsItsRunAndTheDemoItWasAskedFor) {
    // The last line holds a real tab and a backslash, which must come back from the log exactly as
    // they went in.
    const std::vector<std::string> lines = {"-IWAD zarn2.wad",  "-skill 4",
                                            "+map \"MAP07\"",   "-nomonsters",
                                            "-record tempdemo", "tab\there \\ end"};
    std::string response;
    for (const std::string& line : lines)
        response += line + "\n";
    test::WriteFile("zarnargs.tmp", response);

    const platform::ProgramRun run = Run();
    EXPECT_TRUE(run.started) << run.error;
    EXPECT_EQ(run.exitCode, 0);

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // `argv` keeps the argument as given, with its `@`, while `response` is the bare file name
    // that was opened.
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{FAKE_ENGINE_PATH, "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].cwd, scratch.path().string());
    EXPECT_EQ(runs[0].response, "zarnargs.tmp");
    EXPECT_EQ(runs[0].lines, lines);
    EXPECT_EQ(runs[0].recorded, std::vector<std::string>{"tempdemo.lmp"});
    platform::Messages read;
    // The demo is read back by the launcher's own summary code, so it has to be a well-formed demo
    // whose header follows the lines: `-skill 4` gives SKILL 4 and `+map "MAP07"` gives MAP 7.
    EXPECT_EQ(BuildDemoSummary("tempdemo.lmp", read),
              "DEMO VERSION 1.9\r\nSKILL 4  MAP 7\r\n+NOMONSTERS\r\n1 PLAYER(S)\r\n");
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(messages.messages.empty());
}

// The arguments the engine reads from the lines: quoted runs whole, the rest split at blanks.
TEST_F(FakeEngineTest, ReadsItsResponseFileTheEnginesWay) {
    // Blanks inside quotes stay, so `run  one.lmp` keeps both of its spaces, while the tab after
    // "Pad" splits. An empty pair of quotes still counts as an argument. A quote left open ends
    // with its line, so `next line` is split into two words again.
    test::WriteFile("zarnargs.tmp", "-file \"My Mod.wad\" b.wad\n"
                                    "-playdemo \"/g/Zarn - Copy/run  one.lmp\"\n"
                                    "+use_joystick \"Pad\"\tx\n"
                                    "-config \"\"\n"
                                    "-file \"open to the end\n"
                                    "next line\n");
    Run();
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{
                                     "-file", "My Mod.wad", "b.wad", "-playdemo",
                                     "/g/Zarn - Copy/run  one.lmp", "+use_joystick", "Pad", "x",
                                     "-config", "", "-file", "open to the end", "next", "line"}));
}

TEST_F(FakeEngineTest, WithoutRecordingNoDemoAndAMissingFileIsLogged) {
    // No response file exists yet. The engine still ends with 0 and only its log tells of the
    // missing file.
    const platform::ProgramRun run = Run();
    EXPECT_EQ(run.exitCode, 0);
    test::WriteFile("zarnargs.tmp", "-IWAD zarn.wad\n");
    Run();
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].missing, std::vector<std::string>{"zarnargs.tmp"});
    EXPECT_EQ(runs[1].lines, std::vector<std::string>{"-IWAD zarn.wad"});
    EXPECT_TRUE(runs[1].recorded.empty());
    EXPECT_FALSE(fs::exists("tempdemo.lmp"));
}

TEST_F(FakeEngineTest, EndsWithTheExitCodeOrSignalItIsGiven) {
    test::WriteFile("zarnargs.tmp", "-IWAD zarn.wad\n");
    setenv("FAKE_ENGINE_EXIT", "3", 1);
    EXPECT_EQ(Run().exitCode, 3);
    // The exit code 3 is still set in the environment here, so this run also shows that the signal
    // wins over it.
    setenv("FAKE_ENGINE_SIGNAL", std::to_string(SIGTERM).c_str(), 1);
    const platform::ProgramRun crashed = Run();
    EXPECT_TRUE(crashed.started);
    // A run ended by a signal has no exit code at all, which is different from an exit code of 0.
    EXPECT_FALSE(crashed.exitCode);
    EXPECT_EQ(crashed.signal, SIGTERM);
    // Even a run that crashes has logged what it was given.
    EXPECT_EQ(engine.Runs().size(), 2u);
}

TEST_F(FakeEngineTest, ItsErrorOutputIsPassedOnAndItsEndKeptFromALineStart) {
    test::WriteFile("zarnargs.tmp", "-IWAD zarn.wad\n");
    struct Case {
        const char* name;
        std::string output;
    } cases[] = {{"a few lines", "W_Init: no such file\nI_Error: giving up\n"},
                 {"no line feed at the end", "half a line"},
                 {"far more than is kept", ""}};
    // Makes about 89,000 bytes, far above the 16,384 that may be kept, so the start has to be
    // dropped.
    for (int line = 1; line <= 3000; ++line)
        cases[2].output += "line " + std::to_string(line) + " of the error output\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("FAKE_ENGINE_STDERR", c.output.c_str(), 1);
        // The capture has to start before the run, since it also checks that the output reaches
        // the launcher's own error stream in full.
        testing::internal::CaptureStderr();
        const platform::ProgramRun run = Run();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.output);
        const std::string& kept = run.errorOutput;
        // Stops the test before the subtraction below could wrap around, if more were kept than
        // was written.
        ASSERT_LE(kept.size(), c.output.size());
        EXPECT_EQ(kept, c.output.substr(c.output.size() - kept.size())) << "the end of it";
        // Together with the check of the end, this means short output is kept whole: for the 11
        // bytes of `half a line` the least allowed is 11. Longer output may lose its start but
        // keeps at least 8192 bytes.
        EXPECT_GE(kept.size(), std::min<size_t>(c.output.size(), 8192));
        EXPECT_LE(kept.size(), 16384u);
        if (kept.size() < c.output.size()) {
            EXPECT_EQ(kept.substr(0, 5), "line ") << "from a line start";
        }
    }
}

} // namespace
