// A launch as a plan: what the preview shows and what the launch carries out are one value, and
// the launch does exactly what its plan says. The fake engine stands in for the game.
#include "demos/demos_controls.h"
#include "demos/demos_dialog.h"
#include "dialogs/response_file_box.h"
#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/launch.h"
#include "list_rows.h"
#include "platform/system.h"
#include "platform/testing/widgets.h"
#include "settings/settings.h"
#include "support/demo_files.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "support/worked_example.h"
#include "util/messages.h"
#include "util/regular_file.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using platform::MessageButtons;
using platform::MessageIcon;
using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

// Gives a test two game folders under a scratch folder, settings that select the second, and the
// fake engine as the program. The folders are made but no IWAD file is, so the plans here rest on
// the configured names.
class LaunchPlanTest : public ::testing::Test {
  protected:
    LaunchPlanTest() {
        for (const char* dir : {"game0", "game1"})
            fs::create_directories(scratch.path() / dir);
        settings.gamedir1 = GameDir(0) + "zarn.wad";
        settings.gamedir2 = GameDir(1) + "zarn2.wad";
        // The selection counts from 0, so 1 means gamedir2 and GameDir(1).
        settings.gamedir = 1;
        settings.programpath = FAKE_ENGINE_PATH;
    }

    std::string GameDir(int slot) const {
        return scratch.dir() + "game" + std::to_string(slot) + "/";
    }
    // The folder that stands in when the game's own cannot be written; its name is derived from
    // the game folder's path. The trailing slash matches the form of a plan's workingFolder.
    std::string UserFolder(int slot) const {
        return (home.dataFolder() / UserGameFolderName(GameDir(slot))).string() + "/";
    }

    Settings settings = DefaultSettings();
    // Declared before home and engine because both are built from its path, and members are
    // initialised in the order of declaration.
    test::ScratchDir scratch;
    test::ScratchHome home{scratch.path()};
    test::MessageRecorder messages;
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
};

// The plan the preview shows: the dialogs' own for a single-map or multiplayer launch, planned
// with the facts found as the dialog opens; the same planning with folders only looked at for
// the modes without a dialog of their own.
LaunchPlan Preview(const Settings& settings, const LaunchRequest& request) {
    if (request.mode == LaunchMode::SingleMap || request.mode == LaunchMode::Multiplayer) {
        const bool multiplayer = request.mode == LaunchMode::Multiplayer;
        // This call takes the settings and the multiplayer flag, not the request, so a demo in the
        // request has no part in these two modes.
        return PreviewPlan(settings, multiplayer, PreviewFacts(settings, multiplayer));
    }
    return PlanLaunch(settings, request, GatherLaunchFacts(settings, request, FolderUse::Look));
}

// Plans each case twice, as preview and as launch, and wants equal values; then carries the plan
// out and compares the engine's log with the plan's own fields. The literal folders and response
// texts are needed besides, since two plans that are wrong in the same way would still be equal.
TEST_F(LaunchPlanTest, ThePreviewAndTheLaunchHaveOnePlanWhichTheLaunchCarriesOut) {
    LmpInfo demo;
    demo.filename = GameDir(0) + "demo1.lmp";
    // The case differs from the configured zarn.wad, and the demo belongs to slot 0 while slot 1
    // is selected. The plan must find the slot regardless of case, run in GameDir(0) and pass the
    // configured spelling.
    demo.iwad = "ZARN.WAD";
    LmpInfo demoWithAddOns = demo;
    // One name needs its quotes for the blank, the other begins with a dash. The second is
    // expected as ./-b.wad, which the engine cannot take for an option.
    demoWithAddOns.pwads = "\"my maps.wad\" -b.wad";
    demoWithAddOns.exe = "zarn-old";
    demoWithAddOns.windowed = 1;
    // An absent response means the text is not compared with a literal, though the file written is
    // still compared with the plan. An absent recordedFiles means that no recording is planned at
    // all.
    struct Case {
        const char* name;
        LaunchMode mode;
        std::function<void()> setup;
        std::optional<LmpInfo> demo;
        std::string folder;                       // where the engine runs
        std::optional<std::string> response;      // the whole response file, where it is known
        std::optional<std::string> recordedFiles; // the recording's add-on files; none: none
        std::vector<test::Message> shown = {};
        bool readOnly = false; // the IWAD's folder cannot be written
    } cases[] = {
        {"plain", LaunchMode::Plain, [] {}, std::nullopt, GameDir(1), "-IWAD zarn2.wad\n",
         std::nullopt},
        {"single map, no add-ons, no recording", LaunchMode::SingleMap,
         [&] { settings.spmap = "MAP03"; }, std::nullopt, GameDir(1),
         "-IWAD zarn2.wad\n+map \"MAP03\"\n", std::nullopt},
        {"single map: the worked example, add-ons and recording", LaunchMode::SingleMap,
         [&] { test::UseWorkedExampleSettings(settings); }, std::nullopt, GameDir(1),
         test::kSingleMapExample, "mymaps.wad"},
        {"single map in a read-only game",
         LaunchMode::SingleMap,
         [&] { test::UseWorkedExampleSettings(settings); },
         std::nullopt,
         UserFolder(1),
         std::nullopt,
         "mymaps.wad",
         {},
         true},
        {"server: the worked example", LaunchMode::Multiplayer,
         [&] {
             test::UseWorkedExampleSettings(settings);
             // Applied on top of the shared example settings, so the order of the two calls
             // matters.
             test::UseServerExampleSettings(settings);
         },
         std::nullopt, GameDir(1), test::kServerExample, std::nullopt},
        {"server recording", LaunchMode::Multiplayer,
         [&] {
             settings.mppage = 1;
             settings.mprecorddemo = 1;
             settings.svaddfiles = "dm.wad";
         },
         std::nullopt, GameDir(1), "-IWAD zarn2.wad\n-file \"dm.wad\"\n-record tempdemo\n",
         "dm.wad"},
        {"client", LaunchMode::Multiplayer,
         [&] {
             settings.clconnect = 1;
             settings.cltxtipaddress = "10.0.0.2";
         },
         std::nullopt, GameDir(1), "-IWAD zarn2.wad\n-connect 10.0.0.2\n", std::nullopt},
        {"playback of the demo's game", LaunchMode::Playback, [] {}, demo, GameDir(0),
         "-IWAD zarn.wad\n-playdemo " + demo.filename + "\n", std::nullopt},
        {"playback with the demo's add-ons and engine",
         LaunchMode::Playback,
         [] {},
         demoWithAddOns,
         GameDir(0),
         "-IWAD zarn.wad\n-playdemo " + demo.filename + "\n-win\n-file \"my maps.wad\" ./-b.wad\n",
         std::nullopt,
         {{"The demo asks for the engine 'zarn-old', which is not one of the engines set up "
           "in Game Mode...\r\nThe demo is played with " FAKE_ENGINE_PATH,
           MessageIcon::Warning, MessageButtons::Ok}}},
        {"playback in a read-only game",
         LaunchMode::Playback,
         [] {},
         demoWithAddOns,
         UserFolder(0),
         "-IWAD " + GameDir(0) + "zarn.wad\n-playdemo " + demo.filename + "\n-win\n-file \"" +
             GameDir(0) + "my maps.wad\" " + GameDir(0) + "./-b.wad\n",
         std::nullopt,
         {{"The demo asks for the engine 'zarn-old', which is not one of the engines set up "
           "in Game Mode...\r\nThe demo is played with " FAKE_ENGINE_PATH,
           MessageIcon::Warning, MessageButtons::Ok}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setups change this same member, so it is put back in place before each one;
        // otherwise an option of an earlier case would reach the next response text.
        settings = DefaultSettings();
        settings.gamedir1 = GameDir(0) + "zarn.wad";
        settings.gamedir2 = GameDir(1) + "zarn2.wad";
        settings.gamedir = 1;
        settings.programpath = FAKE_ENGINE_PATH;
        c.setup();
        messages.messages.clear();
        // The engine's log outlives a case. Removing it lets the count of one run below speak for
        // this case alone.
        fs::remove(engine.path());
        // Held in an optional so that cases which need a writable folder can do without it, and it
        // lasts until the end of the iteration. The folder is that of the demo's game for playback
        // and of the selected game otherwise.
        std::optional<test::ReadOnlyFolder> readOnly;
        if (c.readOnly)
            readOnly.emplace(c.demo ? GameDir(0) : GameDir(1));
        const LaunchRequest request{c.mode, c.demo};

        // The preview has to come first: planning the launch may make the user's folder, and the
        // check below could then no longer show that the preview makes none. It also relies on no
        // two cases sharing a user folder.
        const LaunchPlan preview = Preview(settings, request);
        if (c.readOnly) {
            EXPECT_FALSE(fs::exists(c.folder)) << "the preview makes no folder";
        }
        const LaunchPlan plan = PlanTheLaunch(settings, request);
        // Equal even where the folder did not exist at preview time, so a plan must not depend on
        // whether it has been made yet.
        EXPECT_EQ(preview, plan);
        EXPECT_TRUE(plan.starts);
        EXPECT_EQ(plan.workingFolder, c.folder);
        if (c.response) {
            EXPECT_EQ(plan.responseText, *c.response);
        }
        if (c.recordedFiles) {
            // Fatal, because the next check dereferences the optional.
            ASSERT_TRUE(plan.recording);
            EXPECT_EQ(*plan.recording,
                      (Recording{c.folder + "tempdemo.lmp", "fake_engine",
                                 c.demo ? "zarn.wad" : "zarn2.wad", *c.recordedFiles}));
        } else {
            EXPECT_EQ(plan.recording, std::nullopt);
        }

        // Carried out, the plan is what the engine gets, and all the user is told.
        test::ScriptedUser user; // no dialog opens
        EXPECT_EQ(CarryOut(plan, messages.Keep()), plan.recording);
        EXPECT_EQ(messages.messages, c.shown);
        const std::vector<test::EngineRun> runs = engine.Runs();
        ASSERT_EQ(runs.size(), 1u);
        // The process sees the program as argument 0, followed by the plan's arguments.
        std::vector<std::string> argv = {plan.program};
        argv.insert(argv.end(), plan.arguments.begin(), plan.arguments.end());
        EXPECT_EQ(runs[0].argv, argv);
        // The log holds the folder without a trailing slash.
        EXPECT_EQ(runs[0].cwd + "/", plan.workingFolder);
        EXPECT_EQ(test::ReadFile(plan.workingFolder + "zarnargs.tmp"), plan.responseText);
    }
}

TEST_F(LaunchPlanTest, ARefusalSaysWhyAndStartsNothing) {
    std::string sixty;
    // A quoted name takes 17 bytes and a separating blank 1, so with "-file " in front n names
    // make 18n + 5 bytes. 56 names give 1013, which fits in 1022; the 57th brings it to 1031 and
    // is the one named in the refusal.
    for (int n = 1; n <= 60; ++n)
        sixty += Format("%s\"my level %02d.wad\"", n > 1 ? " " : "", n);
    LmpInfo strange;
    strange.filename = GameDir(1) + "demo1.lmp";
    strange.iwad = "nope.wad";
    LmpInfo quoted;
    quoted.filename = GameDir(1) + "say \"hi\".lmp";
    struct Case {
        const char* name;
        LaunchMode mode;
        std::function<void()> setup;
        std::optional<LmpInfo> demo;
        std::string refusal;
    } cases[] = {
        {"a demo's IWAD in no slot", LaunchMode::Playback, [] {}, strange,
         "The specified IWAD 'nope.wad' is not found in the Game directories\r\n(note: the IWAD "
         "file specified in the demo should have an '.wad' extension)"},
        {"a name that cannot be passed", LaunchMode::Playback, [] {}, quoted,
         "The file name '" + quoted.filename +
             "' holds a double quote or a line break, which cannot be passed to the "
             "engine.\r\nThe demo is not played."},
        {"a line of names too long", LaunchMode::SingleMap,
         [&] {
             settings.spuseaddfiles = 1;
             settings.spaddfiles = sixty;
         },
         std::nullopt,
         "The file name 'my level 57.wad' does not fit on its line of the response file: a line "
         "holds at most 1022 bytes.\r\nThe game is not started."},
    };
    // The settings are not reset between these cases. That works because the last case is the one
    // that changes them; a case added after it would inherit the long list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        messages.messages.clear();
        const LaunchRequest request{c.mode, c.demo};
        const LaunchPlan plan = PlanTheLaunch(settings, request);
        EXPECT_EQ(Preview(settings, request), plan);
        EXPECT_FALSE(plan.starts);
        // The refusal is part of the plan as data. CarryOut shows it further down, which is why
        // the recorder must still be empty in between.
        EXPECT_EQ(plan.messages, (std::vector<PlanMessage>{{c.refusal, MessageIcon::Error}}));
        EXPECT_TRUE(messages.messages.empty()) << "planning shows nothing";
        EXPECT_EQ(CarryOut(plan, messages.Keep()), std::nullopt);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.refusal});
    }
    // Checked once after the loop: the log was not removed, so a run in any case would show here.
    EXPECT_TRUE(engine.Runs().empty());
    EXPECT_FALSE(fs::exists(GameDir(1) + "zarnargs.tmp"));
}

// A selection out of range is told once, and slot 0 stands in; the preview does not repeat it.
TEST_F(LaunchPlanTest, ASelectionOutOfRangeIsToldBeforeTheGameStarts) {
    settings.gamedir = 7;
    const LaunchRequest request{LaunchMode::Plain, std::nullopt};
    const LaunchPlan plan = PlanTheLaunch(settings, request);
    EXPECT_TRUE(plan.starts);
    EXPECT_EQ(plan.messages, (std::vector<PlanMessage>{{"Invalid 'cfg_gamedir'"}}));
    EXPECT_EQ(plan.workingFolder, GameDir(0));
    EXPECT_EQ(plan.responseText, "-IWAD zarn.wad\n");
    // Uses the same settings with the bad selection still in them, so an empty list shows that the
    // preview leaves the message out.
    EXPECT_TRUE(PreviewPlan(settings, false, PreviewFacts(settings, false)).messages.empty());
    // The message exists in the plan alone, as this plan is not carried out.
    EXPECT_TRUE(messages.messages.empty());
}

// One playback from the demos dialog: the demo is opened once, its game looked up once and the
// game folder asked about once.
TEST_F(LaunchPlanTest, OnePlaybackLooksUpOpensAndProbesOnce) {
    // The demo names its own game and add-on in chunks, so the playback has to read the file to
    // build the lines expected below.
    test::WriteFile(GameDir(1) + "run.lmp", test::BareDemo() + test::Chunk("IWAD", "zarn2.wad") +
                                                test::Chunk("PWAD", "maps.wad"));
    int lookups = 0, opens = 0, probes = 0;
    test::ScriptedUser user;
    user.Then([&](OpenWindow& demos) {
        // The summary reads the demo: not part of the playback.
        ASSERT_TRUE(test::MakeCurrent(demos.Item(demos::kList), "run.lmp"));
        // The counters are running totals. They are noted after the row is selected, when the
        // summary has done its reading, and subtracted after the click, so the differences cover
        // the playback alone.
        lookups = IwadSlotLookups();
        opens = RegularFileOpens();
        probes = platform::FolderProbes();
        // The playback must be over when Click returns, as the differences are taken straight
        // after it.
        demos.Item(demos::kPlayback).Click();
        lookups = IwadSlotLookups() - lookups;
        opens = RegularFileOpens() - opens;
        probes = platform::FolderProbes() - probes;
        demos.Close();
    });
    CDemosDlg dialog(settings, nullptr);
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());

    const std::vector<test::EngineRun> runs = engine.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].lines,
              (std::vector<std::string>{"-IWAD zarn2.wad", "-playdemo " + GameDir(1) + "run.lmp",
                                        "-file maps.wad"}));
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(probes, 1);
    // The streamed text is evaluated only if the check fails, when there is a first message to
    // take.
    EXPECT_TRUE(messages.messages.empty()) << messages.Texts().front();
}

// A plan prints itself whole, for the messages of failing tests.
TEST_F(LaunchPlanTest, APlanPrintsItself) {
    // With no add-on files set, the recording prints an empty pwads, hence the blank before the
    // closing brace.
    settings.sprecorddemo = 1;
    const LaunchPlan plan = PlanTheLaunch(settings, {LaunchMode::SingleMap, std::nullopt});
    EXPECT_EQ(::testing::PrintToString(plan),
              "starts\nprogram: " FAKE_ENGINE_PATH "\narguments: @zarnargs.tmp\nworking folder: " +
                  GameDir(1) + "\nrecording: {path " + GameDir(1) +
                  "tempdemo.lmp, exe fake_engine, iwad zarn2.wad, pwads }\nresponse file:\n"
                  "-IWAD zarn2.wad\n-record tempdemo\n");
}

} // namespace
