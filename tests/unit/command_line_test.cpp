// The launcher's command line: what it starts with, and what it answers without a window.
#include "app/command_line.h"
#include "app/launcher_app.h"
#include "support/test_support.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tests compare this as the start of the output, so the help may grow below it without
// breaking them.
constexpr const char* kUsage = "Usage: zarn-velmire-launcher [--setup NAME] [--play]\n";

// The parameter type turns a braced list, as in Parse({"--help"}), into a vector of strings before
// ParseCommandLine sees it.
std::variant<CommandLine, CommandLineExit> Parse(const std::vector<std::string>& args) {
    return ParseCommandLine(args);
}

// An option that takes a value takes the next argument whatever it looks like, so "--setup --play"
// names a set-up "--play" and leaves play off. When --setup is repeated the later one wins:
// "first" then "second" gives "second".
TEST(CommandLine, OptionsThatStartTheLauncher) {
    const struct {
        std::vector<std::string> args;
        CommandLine expected;
    } cases[] = {
        {{}, {}},
        {{"--play"}, {std::nullopt, true}},
        {{"--setup", "Mine \xc3\xa9"}, {"Mine \xc3\xa9", false}},
        {{"--setup=Mine \xc3\xa9", "--play"}, {"Mine \xc3\xa9", true}},
        {{"--play", "--setup", "Default"}, {"Default", true}},
        {{"--setup", "first", "--setup", "second"}, {"second", false}},
        {{"--setup", "--play"}, {"--play", false}}, // a name may begin with a dash
        // The toolkit's own options pass, with their values, for it to take.
        {{"-display", ":1", "--play"}, {std::nullopt, true}},
        {{"-platform", "offscreen", "-style=fusion", "--reverse"}, {}},
        {{"--platform", "xcb", "-qwindowgeometry", "640x480+0+0", "-sync"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto parsed = Parse(c.args);
        // The message after << is evaluated only when the check fails, which is when the variant
        // holds the other type; std::get for CommandLineExit would throw on a parsed CommandLine.
        ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
            << std::get<CommandLineExit>(parsed).err;
        EXPECT_EQ(std::get<CommandLine>(parsed), c.expected);
    }
}

// Answers to a question go to standard output with code 0, and complaints go to standard error
// with code 2. Help wins over a later bad option: "--play --help --bogus" still ends with 0. The
// line feed in "--bad\noption" comes back as a space, which keeps the complaint on one line.
TEST(CommandLine, AnswersWithoutStarting) {
    const std::string launcher = "zarn-velmire-launcher: ";
    const struct {
        std::vector<std::string> args;
        std::string out; // a start of what goes to standard output
        std::string err; // all that goes to standard error
        int exitCode;
    } cases[] = {
        {{"--help"}, kUsage, "", 0},
        {{"-h"}, kUsage, "", 0},
        {{"--play", "--help", "--bogus"}, kUsage, "", 0},
        {{"--version"}, "zarn-velmire-launcher 1.2\n", "", 0},
        {{"--bogus"}, "", launcher + "unknown option --bogus (see --help)\n", 2},
        {{"-x"}, "", launcher + "unknown option -x (see --help)\n", 2},
        {{"--play", "extra"}, "", launcher + "unexpected argument extra (see --help)\n", 2},
        {{"--setup"}, "", launcher + "--setup needs the name of a set-up (see --help)\n", 2},
        {{"--setup", "a/b"}, "", launcher + "--setup: A set-up name cannot hold a \"/\".\n", 2},
        {{"--setup="}, "", launcher + "--setup: A set-up needs a name.\n", 2},
        {{"--setup", ".."}, "", launcher + "--setup: \".\" and \"..\" cannot name a set-up.\n", 2},
        {{"-display"}, "", launcher + "-display needs a value (see --help)\n", 2},
        {{"--bad\noption"}, "", launcher + "unknown option --bad option (see --help)\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(parsed));
        const CommandLineExit& exit = std::get<CommandLineExit>(parsed);
        EXPECT_TRUE(exit.out.starts_with(c.out)) << exit.out;
        // An empty expected text is a start of anything, so the check above would pass for the
        // error cases whatever was printed. This one makes sure that nothing was.
        EXPECT_EQ(exit.out.empty(), c.out.empty()) << exit.out;
        EXPECT_EQ(exit.err, c.err);
        EXPECT_EQ(exit.exitCode, c.exitCode);
    }
    // The help names every option.
    const std::string help = std::get<CommandLineExit>(Parse({"--help"})).out;
    for (const char* option : {"--setup NAME", "--play", "--help", "--version", "-display"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// The real program, started with no display at all: nothing of the toolkit is needed to answer.
class LauncherProgram : public ::testing::Test {
  protected:
    LauncherProgram() : home(scratch.path()) {
        // The program is started as a child process and inherits this environment, so the
        // variables have to be changed before Start runs.
        environment.Set("DISPLAY", std::nullopt);
        environment.Set("WAYLAND_DISPLAY", std::nullopt);
        environment.Set("QT_QPA_PLATFORM", std::nullopt);
    }

    struct Run {
        std::string out;
        std::string err;
        int exitCode;
    };
    // The pipe carries standard output alone, so standard error is sent to a file in the scratch
    // folder and read back afterwards. The shell splits `args`, so a caller quotes a name with a
    // space itself, as in "--setup 'Mine e'".
    Run Start(const std::string& args) {
        const fs::path err = scratch.path() / "stderr.txt";
        const std::string command =
            std::string("'") + LAUNCHER_PATH + "' " + args + " 2>'" + err.string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string out;
        char buffer[256];
        // The buffer holds no terminating NUL, so the count goes along with it. An output of 600
        // bytes arrives as at most 256 at a time, and a count of 0 at the end stops the loop.
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        // pclose waits for the command to end. Reading the error file before this could catch it
        // half written.
        const int status = pclose(pipe);
        // A command that did not exit normally gives -1, which matches neither the 0 nor the 2
        // that the tests expect.
        return {out, test::ReadFile(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    // The order of these members matters: `home` is built from scratch.path(), so `scratch` has to
    // be declared first. They are destroyed in reverse, so the folder object outlives the two
    // after it.
    test::ScratchDir scratch;
    test::ScratchHome home;
    test::ScopedEnvironment environment;
};

TEST_F(LauncherProgram, AnswersOnItsStandardOutputsAndByItsExitCode) {
    const std::string settings = home.path().string() + "/.config/zarn-velmire-launcher/";
    // The one set-up on disk differs from the "Mine e" asked for below by an accent alone, so a
    // loose match of names would be caught.
    fs::create_directories(settings + "setups/Mine \xc3\xa9");
    test::WriteFile(settings + "setups/Mine \xc3\xa9/launcher.cfg", "gamedir 1\n");

    Run run = Start("--help");
    EXPECT_TRUE(run.out.starts_with(kUsage)) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);

    run = Start("--version");
    EXPECT_EQ(run.out, "zarn-velmire-launcher 1.2\n");
    EXPECT_EQ(run.exitCode, 0);

    run = Start("--frobnicate");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zarn-velmire-launcher: unknown option --frobnicate (see --help)\n");
    EXPECT_EQ(run.exitCode, 2);

    // A set-up that is not there is not made: the launcher says so and ends.
    run = Start("--setup 'Mine e' --play");
    EXPECT_EQ(run.err,
              "zarn-velmire-launcher: there is no set-up named \"Mine e\" in " + settings + "\n");
    EXPECT_EQ(run.exitCode, 2);
    // Looking for a set-up must not create its folder as a side effect.
    EXPECT_FALSE(fs::exists(settings + "setups/Mine e"));
    EXPECT_FALSE(fs::exists(settings + "launcher.lock")) << "nothing started";
}

// The settings folder chosen as for any start; the set-up named, else the one used last.
TEST(LauncherApp, PrepareFindsTheSetUpToStartWith) {
    test::ScratchDir scratch;
    test::ScratchHome home(scratch.path());
    const std::string settings = home.path().string() + "/.config/zarn-velmire-launcher/";
    fs::create_directories(settings + "setups/Mine \xc3\xa9");
    test::WriteFile(settings + "setups/Mine \xc3\xa9/launcher.cfg", "gamedir 1\n");
    // An empty result means that there is nothing to answer and the start may go on; a
    // CommandLineExit in it would end the program.
    EXPECT_FALSE(CLauncherApp().Prepare(std::vector<std::string>{"--setup", "Mine \xc3\xa9"}));
    EXPECT_FALSE(CLauncherApp().Prepare(std::vector<std::string>{"--setup", "Default"}))
        << "the default set-up is always there, its file or not";
    // The folder on disk is "Mine \xc3\xa9" with a capital M, so this shows that names are matched
    // with regard to case.
    const std::optional<CommandLineExit> missing =
        CLauncherApp().Prepare(std::vector<std::string>{"--setup", "mine \xc3\xa9"});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->exitCode, 2);
    EXPECT_NE(missing->err.find("no set-up named \"mine \xc3\xa9\""), std::string::npos);
}

} // namespace
