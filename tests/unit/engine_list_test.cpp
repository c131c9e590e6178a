/*
 * Takes engine lists from text to records and back, then through files in a settings folder, and
 * last picks engines from them for a demo. ParseEngineList and FormatEngineList have to agree:
 * what was read is written so that it reads back equal, lines the parser does not know included.
 * LoadSettings and SaveSettings carry the list along with the other settings, and a save touches
 * its file only when the list differs from what was loaded. Choosing works on the list plus the
 * engine in use, which EnginesOf adds when the list lacks it.
 */
#include "launch/engine_choice.h"
#include "platform/system.h"
#include "settings/engine_list.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fifo.h"
#include "support/make_engine.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using test::MakeEngine;

namespace fs = std::filesystem;

// A file a person wrote: comments, blank lines, CR LF, keys the launcher does not know, a group
// that names no program. What the launcher writes back keeps all of it.
TEST(EngineListTest, AHandWrittenFileIsReadAndWrittenBackWithWhatItDoesNotKnow) {
    // Line ends are mixed and one key has blanks around its '='; the parser takes both forms.
    const std::string file = "# my engines\r\n"
                             "\n"
                             "[My engine é]\r\n"
                             "program = /usr/games/some-engine\r\n"
                             "options=classic\n"
                             "pass=command-line\n"
                             "icon=some.png\n"
                             "[Old]\n"
                             "program=/opt/old/zarn\n"
                             "pass=telepathy\n"
                             "[Window]\n"
                             "x=10\n";
    const EngineList list = ParseEngineList(file);
    // The checks below index both engines, so a wrong count has to stop the test here.
    ASSERT_EQ(list.engines.size(), 2u);
    Engine first =
        MakeEngine("My engine é", "/usr/games/some-engine", "classic", OptionPass::CommandLine);
    first.otherLines = {"icon=some.png"};
    EXPECT_EQ(list.engines[0], first);
    // Without further arguments MakeEngine gives the default options and pass, the same ones an
    // entry gets when its keys are missing or not understood.
    Engine old = MakeEngine("Old", "/opt/old/zarn");
    old.otherLines = {"pass=telepathy"}; // a way it does not know: kept, the default used
    EXPECT_EQ(list.engines[1], old);
    EXPECT_EQ(list.preamble, std::vector<std::string>{"# my engines"});
    // A group without a program is no engine; its heading is kept as a plain line in front of its
    // keys.
    EXPECT_EQ(list.otherGroups, (std::vector<std::string>{"[Window]", "x=10"}));

    const std::string written = FormatEngineList(list);
    // The written form is uniform: LF ends, no blanks around '=', an empty line between groups,
    // and defaults spelled out. In [Old] the valid pass line comes first and the unknown one
    // follows; reading it again keeps the default and stores the unknown line again, so repeated
    // saves do not change the file.
    EXPECT_EQ(written, "# my engines\n\n"
                       "[My engine é]\nprogram=/usr/games/some-engine\noptions=classic\n"
                       "pass=command-line\nicon=some.png\n\n"
                       "[Old]\nprogram=/opt/old/zarn\noptions=zarn-velmire\npass=response-file\n"
                       "pass=telepathy\n\n"
                       "[Window]\nx=10\n");
    EXPECT_EQ(ParseEngineList(written), list);
}

// Names and programs of any text come back as they went: blanks at the ends, brackets,
// backslashes, line breaks (escaped, never a line of their own).
TEST(EngineListTest, AnyNameAndProgramComeBackWhole) {
    EngineList list;
    // Written as it stands, the second program would add a key and open a group of its own when
    // read back.
    list.engines = {MakeEngine(" [x] \\ y ", "/games/a b/\\engine "),
                    MakeEngine("two\nlines", "/p\r\nq=1\n[group]")};
    const std::string written = FormatEngineList(list);
    EXPECT_EQ(ParseEngineList(written), list);
    EXPECT_EQ(ParseEngineList(written).engines.size(), 2u);
}

TEST(EngineListTest, DamagedAndHostileFilesGiveWhatCanBeRead) {
    const struct {
        const char* name;
        // The row with the NUL gives its length, 28, because a string made from the bare literal
        // would end at the NUL and lose the good program line after it.
        std::string file;
        std::vector<std::string> programs;
    } cases[] = {
        {"empty", "", {}},
        {"keys before any group", "program=/x\n", {}},
        {"no closing bracket", "[a\nprogram=/x\n", {}},
        {"a NUL leaves its line out", std::string("[a]\nprogram=/x\0y\nprogram=/z\n", 28), {"/z"}},
        {"no line end at the end", "[a]\nprogram=/x", {"/x"}},
        {"a key without a value", "[a]\nprogram\n", {}},
        {"the last program of a group counts", "[a]\nprogram=/x\nprogram=/y\n", {"/y"}},
        {"bytes that are not UTF-8", "[\xff\xfe]\nprogram=/\xc3\n", {"/\xc3"}},
        {"an empty options value keeps the default", "[a]\nprogram=/x\noptions=\n", {"/x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineList list = ParseEngineList(c.file);
        std::vector<std::string> programs;
        for (const Engine& engine : list.engines) {
            programs.push_back(engine.program);
            // Holds for each engine read, also for the row with an empty options value.
            EXPECT_FALSE(engine.options.empty());
        }
        EXPECT_EQ(programs, c.programs);
        // Whatever was read is written so that it reads back the same.
        EXPECT_EQ(ParseEngineList(FormatEngineList(list)), list);
    }
}

class EngineListFileTest : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_TRUE(boxes.messages.empty()) << "the dialogs show them"; }

    test::ScratchDir scratch;
    test::Told messages;
    test::MessageRecorder boxes;
};

// The list lives beside launcher.cfg in the settings folder, whichever that is: a portable
// set-up keeps its own. It is written only when it changed.
TEST_F(EngineListFileTest, TheListLivesBesideTheSettingsAndIsSavedWhenItChanged) {
    const std::string config = scratch.dir() + "config/";
    const std::string portable = scratch.dir() + "usb/";
    // Only the portable folder is made here; the other one is left for the launcher's own code to
    // create.
    fs::create_directories(portable);
    test::WriteFile(portable + "launcher.cfg", "");

    Settings settings;
    LoadSettings(config, settings);
    EXPECT_TRUE(settings.engines.engines.empty());
    messages.Add(SaveSettings(config, settings));
    // An empty list that was never filled counts as unchanged, so no file appears.
    EXPECT_FALSE(fs::exists(config + kEngineListFileName)) << "nothing to keep";

    settings.engines.engines = {MakeEngine("Classic one", "/usr/games/classic", "classic")};
    messages.Add(SaveSettings(config, settings));
    // A second object, so that what it holds can only have come from the files.
    Settings loaded;
    LoadSettings(config, loaded);
    EXPECT_EQ(loaded.engines, settings.engines);

    // The object still holds the classic engine from the load before. Loading has to replace the
    // list, not add to it, even where the folder has no list file.
    LoadSettings(portable, loaded);
    EXPECT_TRUE(loaded.engines.engines.empty()) << "the portable set-up has its own";
    loaded.engines.engines = {MakeEngine("USB", "/media/usb/engine")};
    messages.Add(SaveSettings(portable, loaded));
    EXPECT_EQ(LoadEngineList(portable), loaded.engines);
    // Saving to one folder must leave the list in the other alone.
    EXPECT_EQ(LoadEngineList(config), settings.engines);

    // A hand-written file nobody changed keeps its bytes.
    const std::string handWritten = "[a]\nprogram = /x\n";
    // The blanks around '=' and the missing options would not survive a rewrite, so comparing
    // bytes reveals a save that was not needed.
    test::WriteFile(config + kEngineListFileName, handWritten);
    // The load has to come before the save: it makes this file's content the state that the save
    // compares with.
    LoadSettings(config, loaded);
    messages.Add(SaveSettings(config, loaded));
    EXPECT_EQ(test::ReadFile(config + kEngineListFileName), handWritten);
    EXPECT_TRUE(messages.messages.empty());
}

// Something that is not a file at the name: launcher.cfg is saved, the list is not, and the
// player is told which file could not be written.
TEST_F(EngineListFileTest, AListThatCannotBeSavedIsReported) {
    const std::string folder = scratch.dir();
    // A folder at that name blocks the write whatever rights the test runs with.
    fs::create_directory(folder + kEngineListFileName);
    Settings settings = DefaultSettings();
    settings.engines.engines = {MakeEngine("a", "/x")};
    messages.Add(SaveSettings(folder, settings));
    EXPECT_TRUE(fs::is_regular_file(folder + "launcher.cfg"));
    EXPECT_TRUE(fs::is_directory(folder + kEngineListFileName));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Couldn't save launcher settings\r\n\r\n" + folder +
                                       kEngineListFileName + "\r\n" + platform::ErrorText(EISDIR)});
}

TEST_F(EngineListFileTest, OnlyARegularFileOfModestSizeIsRead) {
    const std::string folder = scratch.dir();
    fs::create_directory(folder + kEngineListFileName);
    // A default list stands for nothing read; LoadEngineList gives no error to tell it from an
    // empty file.
    EXPECT_EQ(LoadEngineList(folder), EngineList());
    fs::remove(folder + kEngineListFileName);
    {
        // The inner block ends the Fifo object before its name is removed and used again.
        test::Fifo fifo(folder + kEngineListFileName);
        EXPECT_EQ(LoadEngineList(folder), EngineList());
        EXPECT_TRUE(fifo.Done()) << "it waited on the FIFO";
    }
    fs::remove(folder + kEngineListFileName);
    std::string big = "[a]\nprogram=/x\n";
    // One byte over the limit. The padding forms a comment line, so the text would still parse to
    // one engine if the size were not checked first.
    big.resize(kEngineListLimit + 1, '#');
    test::WriteFile(folder + kEngineListFileName, big);
    EXPECT_EQ(LoadEngineList(folder), EngineList());
}

// A demo's engine entry picks the player's engine whose program has that file name.
TEST(EngineChoiceTest, ADemoChoosesAmongThePlayersEnginesOnly) {
    Settings settings = DefaultSettings();
    settings.programpath = "/usr/games/zarn-velmire";
    // The first engine's shown name, "Classic", differs from its program's file name. A demo
    // asking for "classic" therefore finds nothing: only file names are compared.
    settings.engines.engines = {MakeEngine("Classic", "/opt/classic/Classic-Engine", "classic"),
                                MakeEngine("Other", "/opt/other/other.exe")};
    // Letter case does not matter, and ".exe" may be on either side or missing: "other" finds
    // other.exe, and "Classic-Engine.exe" finds Classic-Engine. Blanks are not trimmed. When
    // nothing matches, the engine in use is still returned, and `asked` is set to tell that the
    // demo wanted another.
    const struct {
        std::string exe;
        std::string program;
        bool asked;
    } cases[] = {
        {"", "/usr/games/zarn-velmire", false},
        {"zarn-velmire", "/usr/games/zarn-velmire", false}, // not in the list: the engine in use
        {"ZARN-VELMIRE.EXE", "/usr/games/zarn-velmire", false},
        {"classic-engine", "/opt/classic/Classic-Engine", false},
        {"Classic-Engine.exe", "/opt/classic/Classic-Engine", false},
        {"other", "/opt/other/other.exe", false},
        {"other.exe", "/opt/other/other.exe", false},
        {"classic", "/usr/games/zarn-velmire", true},
        {"/opt/classic/Classic-Engine", "/usr/games/zarn-velmire", true}, // a path: refused
        {"../classic/Classic-Engine", "/usr/games/zarn-velmire", true},
        {"Classic-Engine ", "/usr/games/zarn-velmire", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exe);
        LmpInfo demo;
        // An empty entry is present but names nothing, so it counts as no wish.
        demo.exe = c.exe;
        const EngineChoice choice = ChooseEngine(settings, &demo);
        EXPECT_EQ(choice.engine.program, c.program);
        EXPECT_EQ(choice.asked.has_value(), c.asked);
    }
    // The function the footers' engine name goes through.
    ASSERT_TRUE(MatchEngine("CLASSIC-ENGINE", EnginesOf(settings)));
    EXPECT_EQ(MatchEngine("CLASSIC-ENGINE", EnginesOf(settings))->options, "classic");
    EXPECT_FALSE(MatchEngine("", EnginesOf(settings)));
}

TEST(EngineChoiceTest, TheEngineInUseIsInTheListWithTheDefaultsUntilTheListHoldsIt) {
    Settings settings = DefaultSettings();
    settings.programpath = "/usr/games/zarn-velmire";
    // The added entry takes the program's file name as its name.
    EXPECT_EQ(EnginesOf(settings).engines,
              std::vector<Engine>{MakeEngine("zarn-velmire", "/usr/games/zarn-velmire")});
    EXPECT_EQ(EngineInUse(settings), MakeEngine("zarn-velmire", "/usr/games/zarn-velmire"));
    // The same program under another name: the list's entry wins, and no second one is added for
    // it.
    settings.engines.engines = {MakeEngine("Mine", "/usr/games/zarn-velmire", "classic")};
    EXPECT_EQ(EnginesOf(settings), settings.engines);
    EXPECT_EQ(EngineInUse(settings).name, "Mine");
    // Without a program in use there is nothing to add, so no entry with an empty program appears.
    settings.programpath.clear();
    EXPECT_EQ(EnginesOf(settings), settings.engines);
}

} // namespace
