// Whole launches: the fake engine stands in for the game and logs what it was given.
#include "demos/new_demo_controls.h"
#include "launch/launch.h"

#include "app/recording_offer.h"
#include "demos/extra_info.h"
#include "demos/new_demo_dialog.h"
#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/joystick_service.h"
#include "launch/response_file.h"
#include "platform/joysticks.h"
#include "platform/safe_files.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "typing.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using platform::MessageButtons;
using platform::MessageIcon;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

// Gives a test real launches: four game folders, copies of the fake engine under several names and
// a log of what was run. Launches change the process's working directory and some tests change its
// environment, so a test that depends on either sets it itself.
class LaunchTest : public ::testing::Test {
  protected:
    LaunchTest() {
        for (const char* dir : {"game0", "game1", "game2", "game3", "engine/sub"})
            fs::create_directories(scratch.path() / dir);
        // Copies of the fake engine under other names, beside the engine and around it.
        for (const char* copy :
             {"engine/zarn-velmire", "engine/zarn-old", "engine/sub/zarn-old", "zarn-old"})
            fs::copy_file(FAKE_ENGINE_PATH, scratch.path() / copy);
        // A file that exists beside the engine but cannot be run, used both as an engine a demo
        // asks for and as the configured program.
        test::WriteFile(scratch.path() / "engine/readme.txt", "not a program");
        Configure();
    }
    // One test starts the joystick service; releasing it here keeps it from lasting into the next
    // test, even when an assertion ended the test early.
    ~LaunchTest() override { ReleaseDirectInput(); }

    // Four game slots, slot 1 selected, and the engine.
    void Configure() {
        // Starts again from the defaults, so tests with several cases can call this to drop the
        // options the case before has set.
        settings = DefaultSettings();
        settings.gamedir1 = GameDir(0) + "zarn.wad";
        settings.gamedir2 = GameDir(1) + "zarn2.wad";
        settings.gamedir3 = GameDir(2) + "zarn3.wad";
        settings.gamedir4 = GameDir(3) + "zarn4.wad";
        settings.gamedir = 1;
        settings.programpath = Engine();
    }

    std::string GameDir(int slot) const {
        return scratch.dir() + "game" + std::to_string(slot) + "/";
    }
    std::string Engine(const std::string& name = "zarn-velmire") const {
        return scratch.dir() + "engine/" + name;
    }
    // The fallback makes a comparison with a path fail instead of reading an empty optional.
    static std::string Cwd() { return platform::CurrentDirectory().value_or("?"); }

    Settings settings;
    // Must stay ahead of home and engine, whose initialisers use its path.
    test::ScratchDir scratch;
    test::ScratchHome home{scratch.path()};
    test::MessageRecorder messages;
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
};

// A single error box.
std::vector<test::Message> Error(const std::string& text) {
    return {{text, MessageIcon::Error, MessageButtons::Ok}};
}

// Splits as the engine log does, without the line ends. A final line break adds no empty entry:
// "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(LaunchTest, PlainLaunchRunsTheEngineInTheGameDirectoryAndRecordsNothing) {
    settings.sprecorddemo = 1; // left on by the single map dialog
    // Started on purpose, so that the check after the launch can tell that the launch has let go
    // of the joysticks.
    ASSERT_TRUE(InitDirectInput());
    // The expected text is taken from a plan made with the same settings, and the first line is
    // also compared with a literal further down.
    const std::string expected = PlanTheLaunch(settings, {LaunchMode::Plain}).responseText;

    // With no action queued, an opened dialog would show up in openedCaptions.
    test::ScriptedUser user; // no dialog may open
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{Engine(), "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].cwd + "/", GameDir(1));
    EXPECT_EQ(runs[0].lines, Lines(expected));
    EXPECT_EQ(runs[0].lines.at(0), "-IWAD zarn2.wad");
    EXPECT_TRUE(runs[0].recorded.empty());
    // The launcher itself moves to the game folder as well and stays there after the engine has
    // ended.
    EXPECT_EQ(Cwd() + "/", GameDir(1));
    EXPECT_FALSE(platform::JoystickSubsystemRunning()) << "the engine gets the joysticks";
    EXPECT_FALSE(fs::exists(home.dataFolder())) << "a writable game needs no folder of the user's";
    EXPECT_TRUE(user.openedCaptions.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LaunchTest, RecordingLaunchesOfferTheRecordingToTheNewDemoDialog) {
    // An empty string and no value differ here: "" means the dialog opens with no add-ons, no
    // value means it does not open. The cases also keep the options of the modes apart: a client
    // ignores the server's files, and a multiplayer launch ignores the single map recording
    // switch.
    struct Case {
        const char* name;
        LaunchMode mode;
        std::function<void()> setup;
        std::optional<std::string> pwads; // none: no dialog
    } cases[] = {
        {"single map, recording off", LaunchMode::SingleMap, [&] { settings.spuseaddfiles = 1; },
         std::nullopt},
        {"single map with add files", LaunchMode::SingleMap,
         [&] {
             settings.sprecorddemo = 1;
             settings.spuseaddfiles = 1;
             settings.spaddfiles = "maps.wad";
         },
         "maps.wad"},
        {"single map, add files off", LaunchMode::SingleMap,
         [&] {
             settings.sprecorddemo = 1;
             settings.spaddfiles = "maps.wad";
         },
         ""},
        {"client", LaunchMode::Multiplayer,
         [&] {
             settings.mprecorddemo = 1;
             settings.svaddfiles = "server.wad";
         },
         ""},
        {"server with files", LaunchMode::Multiplayer,
         [&] {
             settings.mppage = 1;
             settings.mprecorddemo = 1;
             settings.svaddfiles = "dm1.wad dm2.wad";
         },
         "dm1.wad dm2.wad"},
        {"server without files", LaunchMode::Multiplayer,
         [&] {
             settings.mppage = 1;
             settings.mprecorddemo = 1;
         },
         ""},
        {"multiplayer, recording off", LaunchMode::Multiplayer, [&] { settings.sprecorddemo = 1; },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure();
        c.setup();
        test::ScriptedUser user;
        // Set by nothing but the callback, so it stays empty if no dialog opens, and one
        // comparison covers both whether it opened and what it was given.
        std::optional<std::string> pwads;
        if (c.pwads) {
            user.Then([&](OpenWindow& w) {
                auto* dialog = dynamic_cast<CNewDemoDlg*>(w.form());
                ASSERT_TRUE(dialog);
                EXPECT_EQ(dialog->m_demoPath, GameDir(1) + "tempdemo.lmp");
                EXPECT_EQ(dialog->m_exe, "zarn-velmire");
                EXPECT_EQ(dialog->m_iwad, "zarn2.wad");
                // Copied out while the dialog is open, for the check after the launch.
                pwads = dialog->m_pwads;
                w.Close();
            });
        }
        LaunchAndOfferRecording(nullptr, settings, c.mode);
        EXPECT_EQ(pwads, c.pwads);
        EXPECT_TRUE(user.AllActionsUsed());
    }
    // The log is kept over the whole loop, so the total must be one run per case, including the
    // cases without a dialog.
    EXPECT_EQ(engine.Runs().size(), std::size(cases));
    EXPECT_TRUE(messages.messages.empty());
}

// Launch hands back the recording and leaves the dialog to its caller, while
// LaunchAndOfferRecording, used in the tests around this one, goes on to open it.
TEST_F(LaunchTest, ARecordingIsReturnedForTheCallerToOffer) {
    settings.sprecorddemo = 1;
    settings.spuseaddfiles = 1;
    settings.spaddfiles = "maps.wad";
    test::ScriptedUser user; // the launch itself opens no dialog
    const std::optional<Recording> recording =
        Launch(settings, nullptr, LaunchMode::SingleMap, messages.Keep());
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->path, GameDir(1) + "tempdemo.lmp");
    EXPECT_EQ(recording->exe, "zarn-velmire");
    EXPECT_EQ(recording->iwad, "zarn2.wad");
    EXPECT_EQ(recording->pwads, "maps.wad");
    // The path is real and not just a plan: the fake engine has written a file there.
    EXPECT_TRUE(fs::exists(recording->path));
    EXPECT_TRUE(user.openedCaptions.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LaunchTest, TheNamedRecordingKeepsItsChunks) {
    settings.sprecorddemo = 1;
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) {
        // Typed without an extension; the file looked for below is demo1.lmp.
        test::Retype(w.Item(new_demo::kFileName), "demo1");
        test::Type(w.Item(new_demo::kComments), "first try");
        test::PressOk(w);
    });
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);

    // Naming moves the recording, so nothing is left under the temporary name for the next
    // recording run to keep.
    EXPECT_FALSE(fs::exists(GameDir(1) + "tempdemo.lmp"));
    platform::Messages read;
    // Read back from disk, so this covers what was written into the file rather than what the
    // dialog held.
    const std::optional<LmpInfo> info = LMP_ReadExtraInfo(GameDir(1) + "demo1.lmp", read);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->exe, "zarn-velmire");
    EXPECT_EQ(info->iwad, "zarn2.wad");
    EXPECT_EQ(info->pwads, "");
    EXPECT_EQ(info->comments, "first try");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LaunchTest, TheDialogFollowsEvenWhenTheEngineWroteNoDemo) {
    settings.sprecorddemo = 1;
    // A directory at the recording's name blocks the engine, and it is still there when OK is
    // pressed. The one message expected is the dialog's, so the run itself must add no report.
    fs::create_directory(GameDir(1) + "tempdemo.lmp"); // the engine cannot record
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) { test::PressOk(w); });
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"File Error: Unable to open " +
                                                         GameDir(1) + "tempdemo.lmp for writing."});
}

TEST_F(LaunchTest, DemoPlaybackPicksTheDemosGameAndEngine) {
    // Slot 0 is selected in all cases, so running in slot 2 or 3 can come only from the demo's
    // IWAD. A missing and an empty IWAD both fall back to the selected slot.
    struct Case {
        const char* name;
        std::optional<std::string> iwad, exe;
        int slot;            // whose directory the engine runs in
        std::string program; // argv[0]
    } cases[] = {
        {"IWAD of slot 2 while slot 0 is selected", "ZARN3.WAD", std::nullopt, 2, Engine()},
        {"no IWAD: the selected slot", std::nullopt, std::nullopt, 0, Engine()},
        {"EXEC naming the configured engine", "zarn4.wad", "zarn-velmire", 3, Engine()},
        {"empty IWAD: the selected slot", "", std::nullopt, 0, Engine()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(engine.path());
        Configure();
        settings.gamedir = 0;
        LmpInfo demo;
        demo.filename = GameDir(c.slot) + "demo1.lmp";
        demo.iwad = c.iwad;
        demo.exe = c.exe;
        Launch(settings, &demo, LaunchMode::Playback, messages.Keep());

        const std::vector<test::EngineRun> runs = engine.Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].argv, (std::vector<std::string>{c.program, "@zarnargs.tmp"}));
        EXPECT_EQ(runs[0].cwd + "/", GameDir(c.slot));
        // The demo's game is used for this launch alone; the user's selection stays as it was.
        EXPECT_EQ(settings.gamedir, 0);
        // The slot's IWAD by its name on disk, whatever the case of the demo's text.
        const std::vector<std::string> iwad = {
            "-IWAD", fs::path(settings.*kGameSlotPaths[c.slot]).filename()};
        const std::vector<std::string>& arguments = runs[0].arguments;
        // Looks for the two arguments side by side, -IWAD directly followed by the name. Finding
        // each somewhere would not show that they belong together.
        EXPECT_NE(std::search(arguments.begin(), arguments.end(), iwad.begin(), iwad.end()),
                  arguments.end());
    }
    EXPECT_TRUE(messages.messages.empty());
}

// A demo's EXEC only selects among the engines set up: any other name, even of a program beside
// the engine, is named in a message and the configured engine plays the demo.
TEST_F(LaunchTest, ADemoNeverStartsAProgramOfItsOwn) {
    // These exist beside the engine and can be run, so a launch that looked a demo's name up on
    // disk would succeed, and argv[0] would give it away.
    for (const char* program : {"engine/sh", "engine/other"})
        fs::copy_file(FAKE_ENGINE_PATH, scratch.path() / program);
    // A shell given the argument @zarnargs.tmp would take it as the name of a script, and this
    // file would be that script.
    test::WriteFile(GameDir(1) + "@zarnargs.tmp", "-c\necho INJECTED\n"); // unpacked beside it
    // Covers plain names, paths up, down and absolute, folders, a file that is no program and a
    // missing one. Even the configured engine's full path counts as another name, and so does its
    // file name with a blank or a line break after it: the comparison is with the exact file name.
    const std::string exes[] = {
        "sh", "other", "zarn-old",   "../zarn-old", "sub/zarn-old",  Engine("zarn-old"), Engine(),
        ".",  "..",    "readme.txt", "missing",     "zarn-velmire ", "zarn-velmire\n"};
    for (const std::string& exe : exes) {
        SCOPED_TRACE(exe);
        messages.messages.clear();
        fs::remove(engine.path());
        LmpInfo demo;
        demo.filename = GameDir(1) + "demo1.lmp";
        demo.exe = exe;
        Launch(settings, &demo, LaunchMode::Playback, messages.Keep());
        const std::vector<test::EngineRun> runs = engine.Runs();
        ASSERT_EQ(runs.size(), 1u);
        // The engine is the same whatever the demo asked for; the wish shows in the message alone.
        EXPECT_EQ(runs[0].argv, (std::vector<std::string>{Engine(), "@zarnargs.tmp"}));
        EXPECT_EQ(messages.messages,
                  (std::vector<test::Message>{
                      {"The demo asks for the engine '" + exe +
                           "', which is not one of the engines set up in Game Mode...\r\nThe "
                           "demo is played with " +
                           Engine(),
                       MessageIcon::Warning, MessageButtons::Ok}}));
    }

    // An empty EXEC names no program.
    messages.messages.clear();
    // The log still holds the last run of the loop, which would break the count of one.
    fs::remove(engine.path());
    LmpInfo demo;
    demo.exe = "";
    Launch(settings, &demo, LaunchMode::Playback, messages.Keep());
    ASSERT_EQ(engine.Runs().size(), 1u);
    EXPECT_EQ(engine.Runs()[0].argv[0], Engine());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LaunchTest, AnEngineThatCannotStartIsReportedAndNoDialogFollows) {
    // A missing file, an empty path, a file that cannot be run and a folder: four ways for a start
    // to fail, which must lead to the same form of report.
    const std::string programs[] = {scratch.dir() + "no-such-engine", "",
                                    scratch.dir() + "engine/readme.txt", scratch.dir() + "engine"};
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        messages.messages.clear();
        settings.programpath = program;
        settings.sprecorddemo = 1;
        test::ScriptedUser user; // no dialog may open
        LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
        ASSERT_EQ(messages.messages.size(), 1u);
        const test::Message& shown = messages.messages[0];
        // Only the start is fixed. The system's reason differs from case to case, so below it is
        // enough that some text follows.
        const std::string start = "Could not start '" + program + "'\r\n";
        EXPECT_EQ(shown.text.substr(0, start.size()), start);
        EXPECT_GT(shown.text.size(), start.size()) << "the system's reason follows";
        EXPECT_EQ(shown.icon, MessageIcon::Warning);
    }
}

// As a program started by a relative path: the game folder's file, never one found through PATH.
TEST_F(LaunchTest, AnEnginePathWithoutASeparatorIsTheGameFoldersFile) {
    fs::copy_file(FAKE_ENGINE_PATH, GameDir(1) + "zarn here");
    fs::create_directory(scratch.path() / "bin");
    // Can be reached through PATH and is not in the game folder, so starting it would prove a PATH
    // search.
    fs::copy_file(FAKE_ENGINE_PATH, scratch.path() / "bin/zarn-path");
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (scratch.dir() + "bin:" + oldPath).c_str(), 1);

    settings.programpath = "zarn here";
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
    settings.programpath = "zarn-path";
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
    // Put back before the checks, as a failed assertion would leave the test here and pass the
    // changed PATH on to later tests.
    setenv("PATH", oldPath.c_str(), 1);

    const std::vector<test::EngineRun> runs = engine.Runs();
    // Two launches, one run: the second program must fail to start, which the message below
    // confirms.
    ASSERT_EQ(runs.size(), 1u);
    // The ./ in front gives the name a separator, and with one in it the system does no PATH
    // search.
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{"./zarn here", "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].cwd + "/", GameDir(1));
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind with position 0 gives 0 exactly when the text begins with this string.
    EXPECT_EQ(messages.messages[0].text.rfind("Could not start 'zarn-path'\r\n", 0), 0u);
}

TEST_F(LaunchTest, ADemoNameThatCannotBePassedWholeStartsNothing) {
    // Sets a known folder other than the game's, so the check below can tell that the launch was
    // refused before changing folders.
    platform::SetCurrentDirectory(scratch.dir());
    LmpInfo demo;
    demo.filename = GameDir(1) + "say \"hi\".lmp";
    demo.iwad = "zarn2.wad";
    Launch(settings, &demo, LaunchMode::Playback, messages.Keep());
    EXPECT_EQ(messages.messages,
              Error("The file name '" + demo.filename +
                    "' holds a double quote or a line break, which cannot be passed to the "
                    "engine.\r\nThe demo is not played."));
    EXPECT_EQ(Cwd() + "/", scratch.dir()) << "nothing changed";
    EXPECT_TRUE(engine.Runs().empty());
}

// A line of the response file holds up to 1022 bytes, and a line of file names is never cut:
// a list that does not fit is refused with the first name past the end, and nothing runs.
TEST_F(LaunchTest, AnAddOnListTooLongForItsLineStartsNothing) {
    // The same list goes through a playback and through a single map launch, which share the
    // refusal but end it with a sentence of their own. The 56th name ends at byte 1013 of the line
    // and the 57th would end at 1031.
    std::string sixty;
    for (int n = 1; n <= 60; ++n)
        sixty += Format("%s\"my level %02d.wad\"", n > 1 ? " " : "", n);
    const std::string refused = "The file name 'my level 57.wad' does not fit on its line of the "
                                "response file: a line holds at most 1022 bytes.\r\n";
    LmpInfo demo;
    demo.filename = GameDir(1) + "demo1.lmp";
    demo.iwad = "zarn2.wad";
    demo.pwads = sixty;
    test::ScriptedUser user; // no dialog may open
    Launch(settings, &demo, LaunchMode::Playback, messages.Keep());
    EXPECT_EQ(messages.messages, Error(refused + "The demo is not played."));

    messages.messages.clear();
    settings.spuseaddfiles = 1;
    settings.spaddfiles = sixty;
    // Recording is on so that a dialog would follow if the refusal were taken for a finished run.
    settings.sprecorddemo = 1;
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
    EXPECT_EQ(messages.messages, Error(refused + "The game is not started."));
    EXPECT_TRUE(engine.Runs().empty());
}

TEST_F(LaunchTest, AnEngineThatFailsOrCrashesLosesNothing) {
    const std::pair<const char*, std::string> endings[] = {
        {"FAKE_ENGINE_EXIT", "3"},
        {"FAKE_ENGINE_SIGNAL", std::to_string(SIGKILL)},
    };
    for (const auto& [variable, value] : endings) {
        SCOPED_TRACE(variable);
        // The engine inherits the environment, and the fake one takes the way it ends from these
        // variables.
        setenv(variable, value.c_str(), 1);
        settings.sprecorddemo = 1;
        test::ScriptedUser user;
        // Cancelling the dialog must leave the recording under its temporary name, where the check
        // below finds it.
        user.Then([](OpenWindow& w) { w.Item(platform::ui::kIdCancel).Click(); });
        LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
        EXPECT_TRUE(user.AllActionsUsed());
        EXPECT_TRUE(fs::exists(GameDir(1) + "tempdemo.lmp"));
        // Removed before the next case, or the engine would be told to end in both ways.
        unsetenv(variable);
    }
    // Neither ending is reported, because the run did write its recording.
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LaunchTest, AnEngineThatEndsBadlyIsReportedWithTheEndOfItsErrorOutput) {
    std::string manyLines;
    // Twelve numbered lines and the long one make 13 with text. The last ten are then errors 4 to
    // 12 and the long line; the blank lines at the end do not count.
    for (int i = 1; i <= 12; ++i)
        manyLines += "error " + std::to_string(i) + "\r\n";
    const std::string longLine(170, 'x');
    // The report turns the tab into a blank and drops the escape character, which leaves 12
    // characters before the x's. The line is cut at 160, so 148 of the 170 x's remain, followed by
    // three dots.
    manyLines += "\tW_Init: \x1b[1m" + longLine + "\n\n  \n";
    LmpInfo demo;
    demo.filename = GameDir(1) + "demo1.lmp";
    struct Case {
        const char* name;
        const char* variable;
        std::string value;
        std::string errorOutput;
        const LmpInfo* demo;
        std::string report;
    } cases[] = {
        {"exit status 3, the last ten lines", "FAKE_ENGINE_EXIT", "3", manyLines, nullptr,
         "The game ended with exit status 3\r\n\r\nerror 4\r\nerror 5\r\nerror 6\r\nerror "
         "7\r\nerror 8\r\nerror 9\r\nerror 10\r\nerror 11\r\nerror 12\r\n W_Init: [1m" +
             longLine.substr(0, 160 - 12) + "..."},
        {"a signal, no error output", "FAKE_ENGINE_SIGNAL", std::to_string(SIGSEGV), "", nullptr,
         "The game was ended by signal 11 (Segmentation fault)"},
        {"demo playback", "FAKE_ENGINE_EXIT", "1", "W_Open: démo 1.lmp not found", &demo,
         "The game ended with exit status 1\r\n\r\nW_Open: démo 1.lmp not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        setenv(c.variable, c.value.c_str(), 1);
        setenv("FAKE_ENGINE_STDERR", c.errorOutput.c_str(), 1);
        settings.sprecorddemo =
            1;                   // a plain launch or a playback records nothing, whatever this says
        test::ScriptedUser user; // no dialog may open
        // Takes over the process's own error output, which the engine's must still reach unchanged
        // although the launcher reads it for the report.
        testing::internal::CaptureStderr();
        // The result is empty in both modes used here, so the caller has no recording to offer
        // even with the switch on.
        EXPECT_FALSE(Launch(settings, c.demo, c.demo ? LaunchMode::Playback : LaunchMode::Plain,
                            messages.Keep()))
            << "nothing to name";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.errorOutput)
            << "the error output still reaches the launcher's own";
        EXPECT_EQ(messages.messages, (std::vector<test::Message>{
                                         {c.report, MessageIcon::Warning, MessageButtons::Ok}}));
        unsetenv(c.variable);
    }
    // The log runs on through the loop, so a case that failed to start the engine would be missing
    // from the total.
    EXPECT_EQ(engine.Runs().size(), std::size(cases));
}

// What counts is whether the run wrote its recording: if so, a bad ending is not mentioned, and if
// not, it is reported before the dialog opens. The dialog is offered either way.
TEST_F(LaunchTest, ARecordingRunThatWroteItsRecordingEndsWellWhateverItsStatus) {
    const std::string recording = GameDir(1) + "tempdemo.lmp";
    struct Case {
        const char* name;
        const char* variable;
        std::string value;
        std::function<void()> before;
        std::vector<std::string> messages; // shown before the new demo dialog opens
    } cases[] = {
        {"new recording, exit status 3", "FAKE_ENGINE_EXIT", "3", [] {}, {}},
        {"an old recording written over, a signal",
         "FAKE_ENGINE_SIGNAL",
         std::to_string(SIGABRT),
         [&] {
             test::WriteFile(recording, "old");
             // Set a day back so that the old file's time cannot be confused with that of a file
             // written by this run.
             fs::last_write_time(recording,
                                 fs::last_write_time(recording) - std::chrono::hours(24));
         },
         {}},
        {"no recording written, exit status 3",
         "FAKE_ENGINE_EXIT",
         "3",
         [&] { fs::create_directory(recording); }, // the engine cannot write it
         {"The game ended with exit status 3\r\n\r\ncannot record"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all, since the last case puts a directory at this name.
        fs::remove_all(recording);
        messages.messages.clear();
        c.before();
        setenv(c.variable, c.value.c_str(), 1);
        setenv("FAKE_ENGINE_STDERR", "cannot record\n", 1);
        settings.sprecorddemo = 1;
        test::ScriptedUser user;
        std::vector<std::string> shownBefore;
        user.Then([&](OpenWindow& w) {
            EXPECT_TRUE(dynamic_cast<CNewDemoDlg*>(w.form())) << "the recording is still offered";
            // Taken at the moment the dialog is open. Compared with the full list after the
            // launch, it shows that the report came first and that nothing was added later.
            shownBefore = messages.Texts();
            w.Item(platform::ui::kIdCancel).Click();
        });
        // The fake engine's text would otherwise go into the test output. What is captured is
        // thrown away, as the test above already checks that it gets through.
        testing::internal::CaptureStderr();
        LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(user.AllActionsUsed());
        EXPECT_EQ(shownBefore, c.messages);
        EXPECT_EQ(messages.Texts(), c.messages);
        unsetenv(c.variable);
    }
}

TEST_F(LaunchTest, FailuresBeforeTheEngineRunsAreReported) {
    using M = test::Message;
    LmpInfo demo;
    demo.iwad = "nope.wad";
    // The folder afterwards tells how far each launch got: a wrong IWAD and a missing game folder
    // leave it unchanged, while a response file that cannot be made fails after the change to the
    // game folder.
    struct Case {
        const char* name;
        const LmpInfo* demo;
        std::function<void()> prepare;
        std::vector<M> expected;
        std::string cwd; // afterwards
    } cases[] = {
        {"IWAD of the demo in no slot",
         &demo,
         [] {},
         {{"The specified IWAD 'nope.wad' is not found in the Game directories\r\n(note: the IWAD "
           "file specified in the demo should have an '.wad' extension)",
           MessageIcon::Error, MessageButtons::Ok}},
         scratch.dir()},
        {"game directory missing",
         nullptr,
         [this] { settings.gamedir2 = scratch.dir() + "gone/nope.wad"; },
         {{"Couldn't change current directory to selected game dir\r\n(verify the game "
           "directories in the 'Setup' panel)",
           MessageIcon::Warning, MessageButtons::Ok},
          {std::strerror(ENOENT), MessageIcon::Information, MessageButtons::Ok}},
         scratch.dir()},
        {"response file cannot be created",
         nullptr,
         [this] { fs::create_directory(GameDir(1) + "zarnargs.tmp"); },
         {{"Launch: CreateFile FAILED, unable to pass arguments", MessageIcon::Warning,
           MessageButtons::Ok},
          {std::strerror(EISDIR), MessageIcon::Information, MessageButtons::Ok}},
         GameDir(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the game path that the second case changes, without which the third would
        // fail for the wrong reason.
        Configure();
        // The case before may have left the process elsewhere, and two of the expectations are
        // that this folder stays.
        platform::SetCurrentDirectory(scratch.dir());
        messages.messages.clear();
        c.prepare();
        Launch(settings, c.demo, c.demo ? LaunchMode::Playback : LaunchMode::Plain,
               messages.Keep());
        // Order counts: the launcher's own sentence comes first and the system's reason follows in
        // a box of its own.
        EXPECT_EQ(messages.messages, c.expected);
        EXPECT_EQ(Cwd() + "/", c.cwd);
    }
    EXPECT_TRUE(engine.Runs().empty());
}

// Game data installed read-only: everything the launch writes goes to the user's folder for the
// game, and the engine is told where the game's own files are.
TEST_F(LaunchTest, AReadOnlyGameRunsAndRecordsInTheUsersFolder) {
    settings.sprecorddemo = 1;
    settings.spuseaddfiles = 1;
    // One name relative to the game and one with a full path: the first must gain the game folder
    // in front, the second must come through unchanged.
    settings.spaddfiles = "maps.wad " + scratch.dir() + "elsewhere.wad";
    settings.configfile = "mycfg";
    // Listed before the launch so that the comparison at the end shows an added or missing entry
    // in the game folder.
    const std::vector<std::string> before = test::TreeOf(scratch.path() / "game1");
    const test::ReadOnlyFolder readOnly(scratch.path() / "game1");
    const std::string userDir = (home.dataFolder() / UserGameFolderName(GameDir(1))).string() + "/";

    test::ScriptedUser user;
    user.Then([&](OpenWindow& w) {
        auto* dialog = dynamic_cast<CNewDemoDlg*>(w.form());
        ASSERT_TRUE(dialog);
        // The dialog is given the recording's place in the user's folder, so naming it keeps it
        // there.
        EXPECT_EQ(dialog->m_demoPath, userDir + "tempdemo.lmp");
        EXPECT_EQ(dialog->m_iwad, "zarn2.wad");
        test::Retype(w.Item(new_demo::kFileName), "demo1");
        test::PressOk(w);
    });
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
    EXPECT_TRUE(user.AllActionsUsed());

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{Engine(), "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].cwd + "/", userDir);
    EXPECT_EQ(Cwd() + "/", userDir);
    // Fatal, since the next checks index the first two lines.
    ASSERT_GE(runs[0].lines.size(), 2u);
    // A bare name would be looked for in the engine's working folder, which is no longer the
    // game's; hence the full path.
    EXPECT_EQ(runs[0].lines[0], "-IWAD " + GameDir(1) + "zarn2.wad");
    EXPECT_EQ(runs[0].lines[1],
              "-file " + GameDir(1) + "maps.wad " + scratch.dir() + "elsewhere.wad");
    EXPECT_EQ(runs[0].lines.back(), "-config mycfg.cfg") << "the engine's own file, in its folder";
    // The recording under its new name and the response file, nothing else: the temporary name is
    // gone.
    EXPECT_EQ(test::TreeOf(userDir), (std::vector<std::string>{"demo1.lmp", "zarnargs.tmp"}));
    platform::Messages read;
    EXPECT_TRUE(LMP_ReadExtraInfo(userDir + "demo1.lmp", read));
    EXPECT_EQ(test::TreeOf(scratch.path() / "game1"), before) << "nothing in the game's folder";
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
}

TEST_F(LaunchTest, AGameFolderThatCannotBeMadeOrIsOthersIsReportedAndNothingRuns) {
    // Without this the game folder would be used directly and the user's folder, which both cases
    // obstruct, would not be needed.
    const test::ReadOnlyFolder readOnly(scratch.path() / "game1");
    const std::string userDir = (home.dataFolder() / UserGameFolderName(GameDir(1))).string() + "/";
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string text;
    } cases[] = {
        {"a file in the way",
         [&] {
             // A plain file stands where a folder on the way to the user's folder should be, so
             // making the folder fails with ENOTDIR.
             fs::create_directories(home.path() / ".local");
             test::WriteFile(home.path() / ".local/share", "in the way");
         },
         "Couldn't make the game folder " + userDir + "\r\n" + std::strerror(ENOTDIR)},
        {"a link planted for the launcher's folder",
         [&] {
             fs::create_directories(home.path() / ".local/share");
             // The link leads to a folder that exists and can be written, so the refusal rests on
             // its being a link and not on a failed write.
             fs::create_directory_symlink(scratch.path(), home.dataFolder());
         },
         "Couldn't use the game folder " + userDir + "\r\n" + home.dataFolder().string() +
             " is a symbolic link: someone else could change what the game reads there."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file or the link of the case before. remove_all does not follow a link, so
        // the scratch folder it points to keeps its contents.
        fs::remove_all(home.path() / ".local");
        messages.messages.clear();
        platform::SetCurrentDirectory(scratch.dir());
        c.prepare();
        LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
        EXPECT_EQ(messages.messages,
                  (std::vector<test::Message>{{c.text, MessageIcon::Warning, MessageButtons::Ok}}));
        // Still where it was set, so the launch stopped before changing folders.
        EXPECT_EQ(Cwd() + "/", scratch.dir());
    }
    EXPECT_TRUE(engine.Runs().empty());
}

// An engine path relative to the game folder names the program beside the game's data, also when
// the engine runs in the user's folder.
TEST_F(LaunchTest, AReadOnlyGamesRelativeEngineIsTheOneBesideItsData) {
    // Copied before the folder is made read-only below, when it can still take a new file.
    fs::copy_file(FAKE_ENGINE_PATH, GameDir(1) + "zarn-here");
    settings.programpath = "zarn-here";
    const test::ReadOnlyFolder readOnly(scratch.path() / "game1");
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The ./ form used for a writable game would point into the user's folder here, so the program
    // is given by its full path.
    EXPECT_EQ(runs[0].argv, (std::vector<std::string>{GameDir(1) + "zarn-here", "@zarnargs.tmp"}));
    EXPECT_EQ(runs[0].cwd + "/",
              (home.dataFolder() / UserGameFolderName(GameDir(1))).string() + "/");
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
}

// The IWAD's folder becomes part of every name the engine is given: one holding a double quote
// cannot be passed whole, and nothing is started.
TEST_F(LaunchTest, AReadOnlyGameInAFolderHoldingAQuoteStartsNothing) {
    const std::string folder = scratch.dir() + "my \"best\" games/";
    fs::create_directories(folder);
    settings.gamedir2 = folder + "zarn2.wad";
    // Read-only is what brings the folder's name into the arguments: in a writable game the IWAD
    // goes by its bare file name and the quote in the folder's name would not matter.
    const test::ReadOnlyFolder readOnly(folder);
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The file name '" + folder +
                                       "' holds a double quote or a line break, which cannot be "
                                       "passed to the engine.\r\nThe game is not started."});
    EXPECT_TRUE(engine.Runs().empty());
}

// Whatever was planted at zarnargs.tmp is refused and left as it is, and a response file that
// could not be written whole fails the launch: the engine never runs without its options.
TEST_F(LaunchTest, AResponseFileThatCannotBeWrittenWholeStartsNothing) {
    const std::string response = GameDir(1) + "zarnargs.tmp";
    // Stands for a file of the user's that a link may lead to. It is rewritten before each case
    // and compared after it.
    const std::string target = scratch.dir() + "profile";
    auto refused = [&](const std::string& what) {
        return Error("Could not write the response file '" + response + "'\r\nIt is " + what +
                     ", not a regular file.");
    };
    // The FIFO case also shows that the launch does not wait: opening a FIFO for writing normally
    // blocks until someone reads. /dev/full exists but fails writes, yet the link to it must be
    // refused as a link, before a write is tried.
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::vector<test::Message> expected;
    } cases[] = {
        {"a link to a user's file", [&] { fs::create_symlink(target, response); },
         refused("a symbolic link")},
        {"a link to a file not there yet",
         [&] { fs::create_symlink(scratch.dir() + "new-file", response); },
         refused("a symbolic link")},
        {"a link to a device", [&] { fs::create_symlink("/dev/full", response); },
         refused("a symbolic link")},
        {"a FIFO nobody reads", [&] { ASSERT_EQ(mkfifo(response.c_str(), 0600), 0); },
         refused("a FIFO")},
        {"a full disk", [] { platform::FailFileWritesAfter(10); },
         Error("Could not write the response file '" + response + "'\r\n" + std::strerror(ENOSPC))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure();
        messages.messages.clear();
        test::WriteFile(target, "export PATH=/usr/bin\n");
        // Takes away what the case before has planted; for a link this removes the link and leaves
        // the file it points to.
        fs::remove(response);
        c.plant();
        settings.sprecorddemo = 1;
        test::ScriptedUser user; // no dialog may open
        LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
        // Switches the simulated write failure off again before the next case writes its own
        // files.
        platform::FailFileWritesAfter(std::nullopt);
        EXPECT_EQ(messages.messages, c.expected);
        EXPECT_EQ(test::ReadFile(target), "export PATH=/usr/bin\n");
        // Opening a link to a missing file for creation would make that file, so its absence shows
        // that the link was not followed.
        EXPECT_FALSE(fs::exists(scratch.dir() + "new-file"));
    }
    EXPECT_TRUE(engine.Runs().empty());

    // A stale response file of an earlier launch is simply replaced.
    messages.messages.clear();
    fs::remove(response);
    // Far longer than the new text, so overwriting it without shortening the file would leave x's
    // at the end and fail the comparison.
    test::WriteFile(response, std::string(5000, 'x'));
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
    ASSERT_EQ(engine.Runs().size(), 1u);
    // The recording switch is still on from the loop, but a plain launch has no part for it, in
    // the plan or in the run.
    const std::string expected = PlanTheLaunch(settings, {LaunchMode::Plain}).responseText;
    EXPECT_EQ(test::ReadFile(response), expected);
    EXPECT_TRUE(messages.messages.empty());
}

// In a game folder others can write, zarnargs.tmp may be another writer's file, held open to add
// options, or a hard link to one of the user's files: the launch puts a file of its own at the
// name and writes into neither.
TEST_F(LaunchTest, AResponseFileOfAnotherWriterIsReplacedNotWrittenInto) {
    const std::string response = GameDir(1) + "zarnargs.tmp";
    const std::string profile = scratch.dir() + "profile";
    const std::string expected = PlanTheLaunch(settings, {LaunchMode::Plain}).responseText;
    // Shared by the two functions of the first case: one opens the file and the other writes to it
    // and closes it after the launch.
    int writer = -1;
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::function<void()> check; // after the launch
    } cases[] = {
        {"another writer's file, held open",
         [&] {
             test::WriteFile(response, "-config theirs.cfg\n");
             // O_APPEND puts the late text at the end of whatever file this descriptor belongs to,
             // and O_CLOEXEC keeps the engine from inheriting the descriptor.
             writer = open(response.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
             ASSERT_GE(writer, 0);
         },
         [&] {
             // What the writer adds now goes into its own file, not the one the engine reads.
             ASSERT_EQ(write(writer, "-config late.cfg\n", 17), 17);
             close(writer);
         }},
        {"a hard link to the user's file",
         [&] {
             test::WriteFile(profile, "export PATH=/usr/bin\n");
             // Both names now stand for one file, so writing into the response file in place would
             // change the profile too.
             fs::create_hard_link(profile, response);
         },
         [&] {
             EXPECT_EQ(test::ReadFile(profile), "export PATH=/usr/bin\n");
             // A count of 1 shows that the name now belongs to a new file; one written in place
             // would still have 2.
             EXPECT_EQ(fs::hard_link_count(response), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(engine.path());
        fs::remove(response);
        c.plant();
        LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
        // Runs before the response file is read below, so the late text would show up there if
        // both were still the same file.
        c.check();
        const std::vector<test::EngineRun> runs = engine.Runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].lines, Lines(expected));
        EXPECT_EQ(test::ReadFile(response), expected);
        // The file has to be put at the name by replacement, and whatever was used on the way must
        // be gone by now.
        EXPECT_EQ(test::TreeOf(GameDir(1)), std::vector<std::string>{"zarnargs.tmp"})
            << "no temporary file left";
    }
    EXPECT_TRUE(messages.messages.empty());
}

// A recording nobody named is kept before the next recording run, under the first free name.
TEST_F(LaunchTest, ARecordingRunKeepsTheUnnamedRecordingBeforeIt) {
    settings.sprecorddemo = 1;
    const std::string recording = GameDir(1) + "tempdemo.lmp";
    test::WriteFile(recording, "first recording");
    // Takes the first name the launcher would try, so the recording kept has to go on to
    // tempdemo2.lmp and leave this one as it is.
    test::WriteFile(GameDir(1) + "tempdemo1.lmp", "a demo named so by the user");
    const std::string target = scratch.dir() + "profile";
    test::WriteFile(target, "export PATH=/usr/bin\n");

    test::ScriptedUser user;
    // Cancelled, so this run's recording stays at the temporary name, unnamed, until it is removed
    // below to make room for the link.
    user.Then([](OpenWindow& w) { w.Item(platform::ui::kIdCancel).Click(); });
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
    EXPECT_EQ(test::ReadFile(GameDir(1) + "tempdemo1.lmp"), "a demo named so by the user");
    EXPECT_EQ(test::ReadFile(GameDir(1) + "tempdemo2.lmp"), "first recording");

    // A link planted at the name is moved aside as it is: neither the engine nor the new demo
    // dialog writes through it.
    fs::remove(recording);
    fs::create_symlink(target, recording);
    // Added to the same user as before: the first action has been used up by the first launch, so
    // this one answers the second.
    user.Then([](OpenWindow& w) {
        test::Retype(w.Item(new_demo::kFileName), "demo1");
        test::PressOk(w);
    });
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::SingleMap);
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_EQ(test::ReadFile(target), "export PATH=/usr/bin\n");
    // Names 1 and 2 are taken, so the link goes to 3, and it is moved as a link rather than copied
    // as the file behind it.
    EXPECT_TRUE(fs::is_symlink(GameDir(1) + "tempdemo3.lmp"));
    platform::Messages read;
    // The named demo comes from the file the engine wrote after the link was moved away, which is
    // why it carries the engine's name.
    const std::optional<LmpInfo> named = LMP_ReadExtraInfo(GameDir(1) + "demo1.lmp", read);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->exe, "zarn-velmire");
    EXPECT_FALSE(fs::exists(recording));
    EXPECT_EQ(engine.Runs().size(), 2u);
    EXPECT_TRUE(messages.messages.empty());

    // A plain launch records nothing and moves nothing.
    test::WriteFile(recording, "unnamed");
    // The recording switch is still on, so it is the mode that keeps this launch from moving the
    // file.
    LaunchAndOfferRecording(nullptr, settings, LaunchMode::Plain);
    EXPECT_EQ(test::ReadFile(recording), "unnamed");
    // With 1 to 3 in use, 4 is the name a further recording would have been given.
    EXPECT_FALSE(fs::exists(GameDir(1) + "tempdemo4.lmp"));
}

} // namespace
