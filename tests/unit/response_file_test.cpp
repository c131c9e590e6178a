/*
 * Pins down, byte for byte, the response file that passes a launch to the engine: one option per
 * line, built from the settings, the launch mode and, for playback, a demo. A test changes the
 * fixture's settings or a demo, composes the text through the fixture's helpers and compares it
 * with a literal, so row order, blanks and line ends all count. Tests about names that do not fit
 * call the composer directly, because the helpers return only the text. Those about names that
 * cannot be passed at all go through the launch plan, which turns the problem into a message.
 * Table-driven tests put the settings back to their defaults before each row, since all rows of a
 * test share one fixture.
 */
#include "launch/launch_plan.h"
#include "launch/response_file.h"
#include "settings/settings.h"
#include "support/engine_arguments.h"
#include "support/test_support.h"
#include "support/worked_example.h"
#include "util/paths.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each test gets a fresh fixture, so settings changed in one test never reach the next; within a
// test they pile up from one step to the next unless reset.
class ResponseFileTest : public ::testing::Test {
  protected:
    // The slot number counts from zero: gamedir 1 selects gamedir2, which is why most expected
    // texts begin with "-IWAD zarn2.wad". The two slots have different file names so that a test
    // can tell which one was chosen.
    ResponseFileTest() {
        settings.gamedir1 = "/games/zarn/zarn.wad";
        settings.gamedir2 = "/games/zarn2/zarn2.wad";
        settings.gamedir = 1;
    }

    // The IWAD is looked up with the same settings and demo that are composed, so a demo's own
    // IWAD can take the place of the selected slot's. Without iwadFolder the names stay relative
    // to the IWAD's folder; with it they are written in full. The unfit and unpassable results are
    // dropped here.
    std::string Write(const LmpInfo* demo, LaunchMode mode,
                      const std::optional<std::string>& iwadFolder = std::nullopt) const {
        return ComposeResponseFile(settings, demo, mode, FindLaunchIwad(settings, demo), iwadFolder)
            .text;
    }
    // The shorthands without a demo pass null, so the IWAD comes from the selected slot.
    // Multiplayer covers both server and client: settings.mppage decides between them, 1 for the
    // server and 0 for the client.
    std::string Plain() const { return Write(nullptr, LaunchMode::Plain); }
    std::string SingleMap() const { return Write(nullptr, LaunchMode::SingleMap); }
    std::string Multiplayer() const { return Write(nullptr, LaunchMode::Multiplayer); }
    std::string Playback(const LmpInfo& demo) const { return Write(&demo, LaunchMode::Playback); }

    // Initialized before the constructor's body runs, so the slots set there replace the default
    // ones.
    Settings settings = DefaultSettings();
    // Composing is expected to show nothing itself: tests check that this stays empty, and
    // problems come back as results for the launch to report.
    test::MessageRecorder messages;
};

// The expected texts are constants shared with AnEngineRunningElsewhereGetsFullPaths, which
// replaces parts of them; a change to how a row is written has to keep both tests in step.
TEST_F(ResponseFileTest, WorkedExamples) {
    test::UseWorkedExampleSettings(settings);
    EXPECT_EQ(SingleMap(), test::kSingleMapExample);
    test::UseServerExampleSettings(settings);
    EXPECT_EQ(Multiplayer(), test::kServerExample);
    EXPECT_TRUE(messages.messages.empty());
}

// Every row set away from its default: each mode writes exactly its own rows, in table order.
TEST_F(ResponseFileTest, EachModeWritesItsOwnRows) {
    // Written as -3dfx.
    settings.displaymode = 1;
    settings.nomouse = settings.nojoystick = settings.nosound = settings.coopsound =
        settings.nomusic = settings.nocd = 1;
    settings.usejoystick = "Pad";
    // The default is 1, so 0 is the value that gets written. It also brings in the +weaponpref
    // line, which is left out while originalwpn is 1, whatever weaponorder holds.
    settings.originalwpn = 0;
    settings.sprecorddemo = settings.spnomonsters = settings.spfastmonsters =
        settings.sprespawnmonsters = 1;
    settings.spskill = 2;
    settings.spmap = "E1M1";
    // Gives -ipx, which is expected in plain and single-map launches too, not just in multiplayer;
    // playback leaves it out.
    settings.mpprotocol = 1;
    settings.svmaxplayers = 3;
    settings.svgamemode = 1;
    settings.svteammode = 2;
    settings.svskill = 5;
    settings.svteamdamage = settings.svnomonsters = settings.svrespawnmonsters = settings.svnotime =
        1;
    settings.svmap = "MAP02";
    settings.svaddoptions = "+sv_x 1";
    settings.svaddfiles = "s.wad";
    settings.claddoptions = "+cl_y 2";

    // Rows shared by plain, single-map and multiplayer launches. Playback keeps the display, input
    // and sound switches but drops +use_joystick and +originalweaponswitch, so its expected text
    // below is spelled out instead of reusing this string.
    const std::string always = "-3dfx\n-nomouse\n-nojoy\n+use_joystick \"Pad\"\n-nosound\n"
                               "-coopsound\n-nomusic\n-nocd\n+originalweaponswitch 0\n";
    const std::string singleMap = "-record tempdemo\n-nomonsters\n-skill 2\n+map \"E1M1\"\n"
                                  "+fastmonsters 1\n+respawnmonsters 1\n";
    const std::string server = "-server 3\n+deathmatch 1\n+teamplay 2\n-skill 5\n"
                               "+teamdamage 1\n-nomonsters\n+respawnmonsters 1\n+map \"MAP02\"\n"
                               "+sv_x 1\n-file \"s.wad\"\n-notime\n";
    // Kept apart from the rows above because it comes after the mode's own rows, with only a
    // client's -connect line behind it. The digits are the default weapon order.
    const std::string weapons = "+weaponpref 014576328\n";

    EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n" + always + "-ipx\n" + weapons);
    EXPECT_EQ(SingleMap(), "-IWAD zarn2.wad\n" + always + singleMap + "-ipx\n" + weapons);
    // On the client page the server's rows vanish and the client's options appear. The blank after
    // -connect is part of the line even with no address, so the literal needs it.
    settings.mppage = 0;
    EXPECT_EQ(Multiplayer(),
              "-IWAD zarn2.wad\n" + always + "-ipx\n+cl_y 2\n" + weapons + "-connect \n");
    settings.mppage = 1;
    EXPECT_EQ(Multiplayer(), "-IWAD zarn2.wad\n" + always + "-ipx\n" + server + weapons);
    // The demo names no IWAD, so the selected slot's is used and stands first.
    LmpInfo demo;
    demo.filename = "/games/zarn2/demo1.lmp";
    EXPECT_EQ(Playback(demo), "-IWAD zarn2.wad\n-3dfx\n-nomouse\n-nojoy\n-nosound\n-coopsound\n"
                              "-nomusic\n-nocd\n-playdemo /games/zarn2/demo1.lmp\n");
    EXPECT_TRUE(messages.messages.empty());
}

// Zero numbers and the default texts write no line, which keeps a default launch down to its IWAD.
// A client still gets -connect; a server with svmaxplayers 0 does not even get a -server line.
TEST_F(ResponseFileTest, AtDefaultsOnlyTheIwadAndTheModesOwnLines) {
    EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n");
    EXPECT_EQ(SingleMap(), "-IWAD zarn2.wad\n");
    EXPECT_EQ(Multiplayer(), "-IWAD zarn2.wad\n-connect \n");
    settings.mppage = 1;
    EXPECT_EQ(Multiplayer(), "-IWAD zarn2.wad\n");
}

TEST_F(ResponseFileTest, PlainLaunchKeepsTheExtraOptionsButNotTheSingleMapRows) {
    settings.spusecmdline = settings.spuseaddfiles = 1;
    settings.spcmdline = "+color red";
    settings.spaddfiles = "a.wad b.deh";
    // Recording belongs to the single-map rows, so this must leave no trace in the plain text,
    // unlike the extra options and add-ons.
    settings.sprecorddemo = 1;
    EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n+color red\n-file a.wad b.deh\n");
    // Switched off, or empty: nothing.
    settings.spusecmdline = 0;
    // spuseaddfiles is still 1 here, so the empty text alone removes the -file line. A demo's
    // empty add-on text behaves differently and keeps "-file ", as DemoPlayback shows.
    settings.spaddfiles = "";
    EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n");
}

TEST_F(ResponseFileTest, DemoPlayback) {
    // Selects zarn.wad while the demo asks for zarn2.wad, so the first result proves that the
    // demo's choice wins over the slot's.
    settings.gamedir = 0;
    settings.originalwpn = 0;
    settings.configfile = "mycfg";
    settings.spusecmdline = 1;
    // Must not show up in any of the texts below: the user's extra options are not applied to
    // playback.
    settings.spcmdline = "+never";
    LmpInfo demo;
    demo.filename = "/games/zarn2/demo1.lmp";
    demo.iwad = "zarn2.wad";
    demo.pwads = "a.wad b.wad";
    // Only 1 writes -win; the value 2 used further down writes no line.
    demo.windowed = 1;
    // The demo's IWAD just before -playdemo, no weapon lines, the -config line kept.
    EXPECT_EQ(Playback(demo),
              "-config mycfg.cfg\n-IWAD zarn2.wad\n-playdemo /games/zarn2/demo1.lmp\n"
              "-win\n-file a.wad b.wad\n");
    // Without its own IWAD the selected slot's goes first; an empty PWAD text still gives -file,
    // no PWAD text none.
    demo.iwad.reset();
    // An empty text and an absent one are different states of the optional: the first still writes
    // "-file " with nothing after it, the second writes no line.
    demo.pwads = "";
    demo.windowed = 2;
    EXPECT_EQ(Playback(demo),
              "-IWAD zarn.wad\n-config mycfg.cfg\n-playdemo /games/zarn2/demo1.lmp\n-file \n");
    demo.pwads.reset();
    EXPECT_EQ(Playback(demo),
              "-IWAD zarn.wad\n-config mycfg.cfg\n-playdemo /games/zarn2/demo1.lmp\n");
}

TEST_F(ResponseFileTest, ConfigLineTakesEightCharactersAndNeedsAPrintableStart) {
    // "verylongname" has 12 characters and keeps 8, and the extension is added after the cut. The
    // third name has 9 characters in 11 bytes and keeps 8 characters, which take 9 bytes; a cut
    // after 8 bytes would split the last letter. A name that starts with a blank or a control
    // character counts as not set.
    const std::pair<const char*, const char*> cases[] = {
        {"mycfg", "-config mycfg.cfg\n"},
        {"verylongname", "-config verylong.cfg\n"},
        {"spieler\xc3\xb6\xc3\xa4", "-config spieler\xc3\xb6.cfg\n"}, // characters, not bytes
        {" mycfg", ""},
        {"\tmycfg", ""},
        {"", ""},
    };
    for (const auto& [name, line] : cases) {
        settings.configfile = name;
        EXPECT_EQ(Plain(), std::string("-IWAD zarn2.wad\n") + line) << name;
    }
}

TEST_F(ResponseFileTest, JoystickDisableInAnyCaseWritesNothing) {
    // The last two are not the word at all: an empty name and one starting with a control
    // character count as unset and write nothing either.
    for (const char* name : {"disable", "Disable", "DISABLE", "dIsAbLe", "", "\tPad"}) {
        settings.usejoystick = name;
        EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n") << name;
    }
    // The word has to match as a whole; a device whose name merely starts with it is still passed
    // on.
    settings.usejoystick = "Disabled Pad";
    EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n+use_joystick \"Disabled Pad\"\n");
}

TEST_F(ResponseFileTest, ClientConnectsToItsAddressOrSearchesTheNetwork) {
    // Stored but not used until clconnect is 1, so the first text has an empty address after
    // -connect.
    settings.cltxtipaddress = "10.0.0.2";
    // The limits belong to the server page: the client texts must not contain them even though
    // they are switched on and set. Recording and split screen apply to both pages.
    settings.svchktimelimit = settings.svchkfraglimit = 1;
    settings.svtimelimit = 20;
    settings.svfraglimit = 50;
    settings.mprecorddemo = settings.mpsplitscreen = 1;
    EXPECT_EQ(Multiplayer(), "-IWAD zarn2.wad\n-record tempdemo\n-splitscreen\n-connect \n");
    settings.clconnect = 1;
    EXPECT_EQ(Multiplayer(),
              "-IWAD zarn2.wad\n-record tempdemo\n-splitscreen\n-connect 10.0.0.2\n");
    // The server page drops -connect although clconnect is still 1, and only now do the two limits
    // appear.
    settings.mppage = 1;
    EXPECT_EQ(Multiplayer(),
              "-IWAD zarn2.wad\n-record tempdemo\n-splitscreen\n-timer 20\n+fraglimit 50\n");
}

// A value typed with a line break, or read from a file, stays on its own line.
TEST_F(ResponseFileTest, LineBreaksInsideValuesBecomeBlanks) {
    // The engine would read the text after a break as a line of its own, so "+color
    // red\n-nomonsters" has to stay one line. Each break byte becomes one blank, which is why the
    // CR LF in the add-ons leaves two.
    settings.spusecmdline = settings.spuseaddfiles = 1;
    settings.spcmdline = "+color red\n-nomonsters";
    settings.spaddfiles = "a.wad\r\n-skill 5";
    settings.spmap = "MAP01\n+god";
    settings.weaponorder = "0145\n+kill";
    settings.originalwpn = 0;
    EXPECT_EQ(SingleMap(),
              "-IWAD zarn2.wad\n+color red -nomonsters\n-file a.wad  -skill 5\n"
              "+originalweaponswitch 0\n+map \"MAP01 +god\"\n+weaponpref 0145 +kill\n");

    // Server add-ons are split into names and each is quoted, so here the break separates two
    // names instead of turning into a blank inside one.
    settings.mppage = 1;
    settings.svaddoptions = "+a\n+b";
    settings.svaddfiles = "x.wad\ny.wad";
    // Back at its default, which drops both weapon lines although weaponorder still holds a value.
    settings.originalwpn = 1;
    EXPECT_EQ(Multiplayer(), "-IWAD zarn2.wad\n+a +b\n-file \"x.wad\" \"y.wad\"\n");
}

TEST_F(ResponseFileTest, LongLinesAreCutAndKeepTheirLineEnd) {
    std::ostringstream file;
    // "-file " takes 6 bytes, leaving room for 1016 of the 2000 letters within the 1022-byte
    // limit. The line end comes on top and must survive the cut, or the -win written next would
    // join the letters.
    WriteArgLine(file, "-file %s", std::string(2000, 'a').c_str());
    WriteArgLine(file, "-win");
    EXPECT_EQ(file.str(), "-file " + std::string(1016, 'a') + "\n-win\n");
}

// Options typed by the user name no files: a line too long is cut, between two characters.
TEST_F(ResponseFileTest, ALongLineOfOptionsIsCutBetweenCharacters) {
    // 511 two-byte letters make exactly 1022 bytes, the longest line allowed.
    std::string e1022;
    for (int i = 0; i < 511; ++i)
        e1022 += "\xc3\xa9";
    // Dropping one letter leaves 1020 bytes; with "+" and "a" the line is 1022 bytes and fits, and
    // one more byte is cut off. "+" before all 511 letters makes 1023 bytes, so the limit falls
    // inside the last letter and both its bytes go, leaving 1021. The three-byte character would
    // start after 1020 bytes and end at 1023, so it goes whole as well.
    const struct Case {
        const char* name;
        std::string text, line;
    } cases[] = {
        {"fits exactly", "+" + e1022.substr(2) + "a", "+" + e1022.substr(2) + "a"},
        {"one byte more", "+" + e1022.substr(2) + "ab", "+" + e1022.substr(2) + "a"},
        {"a character across the limit", "+" + e1022, "+" + e1022.substr(2)},
        {"a three-byte character across", "+" + std::string(1019, 'a') + "\xe2\x82\xac",
         "+" + std::string(1019, 'a')},
    };
    settings.spusecmdline = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.spcmdline = c.text;
        EXPECT_EQ(Plain(), "-IWAD zarn2.wad\n" + c.line + "\n");
        // The same cut is expected from the line writer alone and from the composed file, so both
        // ways are checked with each text.
        std::ostringstream file;
        WriteArgLine(file, "%s", c.text.c_str());
        EXPECT_EQ(file.str(), c.line + "\n");
    }
}

// The engine reads a line up to 1022 bytes: a line of file names is never cut, for a name cut
// short (its closing quote gone, a character split) names another file. One that does not fit is
// left out and its first name that does not fit returned, for the launch to refuse.
TEST_F(ResponseFileTest, ALineOfFileNamesIsWrittenWholeOrNotAtAll) {
    // 60 quoted names of 17 bytes each, a blank between them: the 57th ends past the limit.
    std::string sixty;
    // With "-file " in front, the 56th name ends at 6 + 56 * 17 + 55 = 1013 bytes and the 57th at
    // 1031, so "my level 57.wad" is the first that does not fit. Names are reported without their
    // quotes.
    for (int n = 1; n <= 60; ++n)
        sixty += Format("%s\"my level %02d.wad\"", n > 1 ? " " : "", n);
    // "-file " and ten names of 99 bytes, each with a blank: 1006 bytes, room for 16 more.
    const auto names = [](const std::string& last) {
        // The ten names use the letters a to j, so a reported name shows which one was the first
        // not to fit.
        std::string list;
        for (int n = 0; n < 10; ++n)
            list += std::string(95, static_cast<char>('a' + n)) + ".wad ";
        return list + last;
    };
    // Sixteen bytes remain after the ten names: 12 letters and ".wad" fill them exactly, and 13 go
    // one over. The accented pair does the same with a two-byte letter at the end, which either
    // finishes on byte 1022 or has its second byte on 1023.
    const std::string fits = names(std::string(12, 'x') + ".wad");
    const std::string over = names(std::string(13, 'x') + ".wad");
    const std::string accented = names(std::string(10, 'x') + ".wad\xc3\xa9");
    const std::string accentedOver = names(std::string(11, 'x') + ".wad\xc3\xa9");
    // The name reported once a folder is put before each name. With "/games/" a name takes 106
    // bytes, so the ninth ends at 968 and the tenth at 1075; with "/g/" they end at 932 and 1035.
    const std::string j = std::string(95, 'j') + ".wad"; // the tenth name
    // 7 + 1010 + 10 = 1027 bytes, past the limit even before "-playdemo " is added.
    const std::string longPath = "/games/" + std::string(1010, 'd') + "/demo1.lmp";
    struct Case {
        const char* name;
        // The lambdas capture the strings above by reference, which holds because the table is
        // used only within this function.
        std::function<void(Settings&, LmpInfo&)> setup;
        LaunchMode mode;
        std::optional<std::string> iwadFolder;
        std::string line;                 // the line of names written, when it fits
        std::optional<std::string> unfit; // else the name reported
    } const cases[] = {
        {"60 quoted add-ons of a demo", [&](Settings&, LmpInfo& demo) { demo.pwads = sixty; },
         LaunchMode::Playback, std::nullopt, "", "my level 57.wad"},
        {"a demo's add-ons: exactly 1022 bytes",
         [&](Settings&, LmpInfo& demo) { demo.pwads = fits; }, LaunchMode::Playback, std::nullopt,
         "-file " + fits, std::nullopt},
        {"a demo's add-ons: one byte more", [&](Settings&, LmpInfo& demo) { demo.pwads = over; },
         LaunchMode::Playback, std::nullopt, "", std::string(13, 'x') + ".wad"},
        {"a demo's add-ons: a character ends at the limit",
         [&](Settings&, LmpInfo& demo) { demo.pwads = accented; }, LaunchMode::Playback,
         std::nullopt, "-file " + accented, std::nullopt},
        {"a demo's add-ons: a character across the limit",
         [&](Settings&, LmpInfo& demo) { demo.pwads = accentedOver; }, LaunchMode::Playback,
         std::nullopt, "", std::string(11, 'x') + ".wad\xc3\xa9"},
        {"a demo's add-ons made full", [&](Settings&, LmpInfo& demo) { demo.pwads = fits; },
         LaunchMode::Playback, "/games/", "", "/games/" + j},
        {"a demo's long path", [&](Settings&, LmpInfo& demo) { demo.filename = longPath; },
         LaunchMode::Playback, std::nullopt, "", longPath},
        {"the server's add-ons",
         [&](Settings& settings, LmpInfo&) {
             // Server add-ons are composed only on the server page.
             settings.mppage = 1;
             settings.svaddfiles = sixty;
         },
         LaunchMode::Multiplayer, std::nullopt, "", "my level 57.wad"},
        {"single-map add-ons as typed",
         [&](Settings& settings, LmpInfo&) {
             settings.spuseaddfiles = 1;
             settings.spaddfiles = sixty;
         },
         LaunchMode::SingleMap, std::nullopt, "", "my level 57.wad"},
        {"single-map add-ons as typed: exactly 1022 bytes",
         [&](Settings& settings, LmpInfo&) {
             settings.spuseaddfiles = 1;
             settings.spaddfiles = fits;
         },
         LaunchMode::Plain, std::nullopt, "-file " + fits, std::nullopt},
        {"single-map add-ons made full",
         [&](Settings& settings, LmpInfo&) {
             settings.spuseaddfiles = 1;
             settings.spaddfiles = fits;
         },
         LaunchMode::SingleMap, "/g/", "", "/g/" + j},
        {"blanks past the limit are no name",
         [&](Settings& settings, LmpInfo&) {
             settings.spuseaddfiles = 1;
             // Counting the 20 blanks would put the line at 1042 bytes. They are dropped, so the
             // line is written at exactly 1022 and nothing is reported.
             settings.spaddfiles = fits + std::string(20, ' ');
         },
         LaunchMode::SingleMap, std::nullopt, "-file " + fits, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row's setup left. The default slot is the first one, so
        // gamedir1 is the IWAD to fill in here.
        settings = DefaultSettings();
        settings.gamedir1 = "/games/zarn2/zarn2.wad";
        LmpInfo demo;
        demo.filename = "/games/zarn2/demo1.lmp";
        c.setup(settings, demo);
        const LmpInfo* played = c.mode == LaunchMode::Playback ? &demo : nullptr;
        // Called directly because Write returns only the text, and this test needs unfit as well.
        const ResponseFileText file = ComposeResponseFile(
            settings, played, c.mode, FindLaunchIwad(settings, played), c.iwadFolder);
        EXPECT_EQ(file.unfit, c.unfit);
        // Being too long and holding a character that cannot be passed are separate results; these
        // names have only the first problem.
        EXPECT_EQ(file.unpassable, std::nullopt);
        if (c.unfit) {
            EXPECT_EQ(file.text.find(*c.unfit), std::string::npos) << "its line is left out";
        }
        std::vector<std::string> lines;
        std::istringstream in(file.text);
        // Checks each line, not just the one under test, against the engine's limit.
        for (std::string line; std::getline(in, line);) {
            EXPECT_LE(line.size(), 1022u);
            lines.push_back(line);
        }
        // Leaving out one line must not cost the others. at() throws on an empty file, so that
        // case fails the test instead of reading past the end.
        EXPECT_EQ(lines.at(0).rfind("-IWAD ", 0), 0u) << "the other lines are written";
        if (!c.line.empty()) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << file.text;
        }
    }
    EXPECT_TRUE(messages.messages.empty()) << "the launch reports it";
}

// Demo texts come from other people's files: whatever they hold, they name files and nothing else.
TEST_F(ResponseFileTest, DemoTextsNameFilesOnly) {
    LmpInfo demo;
    // The break becomes a blank, and the blank then makes the path need quotes; without both,
    // "-nomonsters.lmp" would reach the engine as an option.
    demo.filename = "/games/zarn2/run\n-nomonsters.lmp";
    // No slot has this IWAD, so the demo's own text is used. A name starting with "-", "+" or "@"
    // gets "./" in front, which still names the same file but no longer looks like an option.
    demo.iwad = "-skill 5.wad";
    // Blanks and breaks outside quotes separate names, so each word is treated as a file, even
    // "-file". "/x/-y.wad" stays as it is because its dash is not at the start.
    demo.pwads = "a.wad\n-nomonsters\r\n+god @other.txt \"b c.wad\" -file /x/-y.wad";
    EXPECT_EQ(Playback(demo), "-IWAD \"./-skill 5.wad\"\n"
                              "-playdemo \"/games/zarn2/run -nomonsters.lmp\"\n"
                              "-file a.wad ./-nomonsters ./+god ./@other.txt \"b c.wad\" ./-file "
                              "/x/-y.wad\n");

    // Quotes only group: they may open in the middle of a name, as in a"b c"d.wad, which is the
    // one name "ab cd.wad". An empty pair gives no name, and an unclosed quote runs to the end and
    // is closed when written. Quotes come back only around names with blanks, so "-quoted.wad"
    // loses its pair, and "./" goes inside them when both are needed.
    const std::pair<std::string, std::string> cases[] = {
        {"a.wad  b.deh", "a.wad b.deh"},
        {"\t a.wad\t", "a.wad"},
        {"../up.wad /abs/x.wad ./-z.wad", "../up.wad /abs/x.wad ./-z.wad"},
        {"\"\"", ""},
        {"\"-quoted.wad\"", "./-quoted.wad"},
        {"\"my maps.wad\" extra.wad", "\"my maps.wad\" extra.wad"},
        {"\"-my  maps.wad\"", "\"./-my  maps.wad\""},
        {"a\"b c\"d.wad \"\" e.wad", "\"ab cd.wad\" e.wad"},
        {"\"été mod.wad", "\"été mod.wad\""},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(DemoFileNames(text), names) << text;
}

// A name with blanks is one argument to the engine, in every place a file is named; a name
// without any is written as before.
TEST_F(ResponseFileTest, FileNamesReachTheEngineWhole) {
    using Args = std::vector<std::string>;
    // Each row is checked twice, as the exact line and as the arguments a reader of the file gets
    // from it, so a line that looks right but splits in the wrong place still fails.
    struct Case {
        const char* name;
        std::function<void(Settings&, LmpInfo&)> setup; // on the settings and the demo
        bool playback;                                  // else a server launch
        std::string line;                               // written
        Args arguments;                                 // the engine's reading of it
    } const cases[] = {
        {"IWAD with a blank",
         [](Settings& settings, LmpInfo&) { settings.gamedir2 = "/games/zarn 2/My Zarn.wad"; },
         false,
         "-IWAD \"My Zarn.wad\"",
         {"-IWAD", "My Zarn.wad"}},
        {"config with a blank",
         [](Settings& settings, LmpInfo&) { settings.configfile = "my cfg"; },
         false,
         "-config \"my cfg.cfg\"",
         {"-config", "my cfg.cfg"}},
        {"config cut at eight characters, not bytes",
         [](Settings& settings, LmpInfo&) { settings.configfile = "ééééééééé"; },
         false,
         "-config éééééééé.cfg",
         {"-config", "éééééééé.cfg"}},
        {"server: each name its own argument",
         [](Settings& settings, LmpInfo&) { settings.svaddfiles = "a.wad  b.deh"; },
         false,
         "-file \"a.wad\" \"b.deh\"",
         {"-file", "a.wad", "b.deh"}},
        {"server: a quoted name with two blanks",
         [](Settings& settings, LmpInfo&) { settings.svaddfiles = "\"my  maps.wad\" x.wad"; },
         false,
         "-file \"my  maps.wad\" \"x.wad\"",
         {"-file", "my  maps.wad", "x.wad"}},
        {"server: a quote cannot end the map's value early",
         [](Settings& settings, LmpInfo&) { settings.svmap = "MA\"P1"; },
         false,
         "+map \"MAP1\"",
         {"+map", "MAP1"}},
        {"joystick name with quotes",
         [](Settings& settings, LmpInfo&) { settings.usejoystick = "Pad \"X\" -nosound"; },
         false,
         "+use_joystick \"Pad X -nosound\"",
         {"+use_joystick", "Pad X -nosound"}},
        {"demo path with blanks",
         [](Settings&, LmpInfo& demo) { demo.filename = "/games/Zarn - Copy/run  one.lmp"; },
         true,
         "-playdemo \"/games/Zarn - Copy/run  one.lmp\"",
         {"-playdemo", "/games/Zarn - Copy/run  one.lmp"}},
        {"demo add-ons: quoted and bare",
         [](Settings&, LmpInfo& demo) { demo.pwads = "\"my maps.wad\" extra.wad"; },
         true,
         "-file \"my maps.wad\" extra.wad",
         {"-file", "my maps.wad", "extra.wad"}},
        {"demo add-on: two blanks kept",
         [](Settings&, LmpInfo& demo) { demo.pwads = "\"a  b.wad\""; },
         true,
         "-file \"a  b.wad\"",
         {"-file", "a  b.wad"}},
        {"demo add-on: a leading dash in a quoted name",
         [](Settings&, LmpInfo& demo) { demo.pwads = "\"-my maps.wad\" +x.wad"; },
         true,
         "-file \"./-my maps.wad\" ./+x.wad",
         {"-file", "./-my maps.wad", "./+x.wad"}},
        {"demo add-on: an unclosed quote runs to the end",
         [](Settings&, LmpInfo& demo) { demo.pwads = "a.wad \"b c.wad"; },
         true,
         "-file a.wad \"b c.wad\"",
         {"-file", "a.wad", "b c.wad"}},
        {"demo IWAD: the slot's name as it is on disk",
         [](Settings& settings, LmpInfo& demo) {
             // The demo's IWAD is matched to a slot without regard to case, but the slot's
             // spelling is written, since a file system that tells cases apart would not find
             // "zarn three.wad". The third slot is used although the second is selected.
             settings.gamedir3 = "/games/my zarn/Zarn Three.WAD";
             demo.iwad = "zarn three.wad";
         },
         true,
         "-IWAD \"Zarn Three.WAD\"",
         {"-IWAD", "Zarn Three.WAD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's own settings are reset, not a local copy, because Playback and Multiplayer
        // read that member.
        settings = DefaultSettings();
        settings.gamedir2 = "/games/zarn2/zarn2.wad";
        settings.gamedir = 1;
        settings.mppage = 1;
        LmpInfo demo;
        demo.filename = "/games/zarn2/demo1.lmp";
        // Runs after the common values are set, so a row can replace them, as the first one does
        // with gamedir2.
        c.setup(settings, demo);
        const std::string file = c.playback ? Playback(demo) : Multiplayer();
        std::vector<std::string> lines;
        std::istringstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << file;
        const Args arguments = test::EngineArguments(file);
        // Searches for the expected arguments as one unbroken run, because those of the file's
        // other lines stand around them.
        EXPECT_NE(
            std::search(arguments.begin(), arguments.end(), c.arguments.begin(), c.arguments.end()),
            arguments.end())
            << file;
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace

namespace {

// The engine's reader knows no escape for a double quote, and a line break ends a line: a name
// holding one is refused with its name, never mangled.
TEST_F(ResponseFileTest, NamesThatCannotBePassedWholeAreRefused) {
    // The second sentence of the refusal depends on whether a demo or a game was to be launched.
    const std::string played = "The demo is not played.", started = "The game is not started.";
    struct Case {
        const char* name;
        std::string iwadPath;
        std::function<void(Settings&, LmpInfo&)> setup;
        bool playback; // else a server launch
        // The name as it would have been written, after the extension or "./" was added, for
        // example my"cfg.cfg. An empty name means the launch goes ahead.
        std::string refused, consequence;
        // The default lets most rows leave this out; only the single-map row sets it.
        bool multiplayer = true; // false: a single-map launch
    } const cases[] = {
        {"IWAD", "/games/zarn2/zarn\"2.wad", [](Settings&, LmpInfo&) {}, false, "zarn\"2.wad",
         started},
        {"configuration", "/games/zarn2/zarn2.wad",
         [](Settings& settings, LmpInfo&) { settings.configfile = "my\"cfg"; }, false,
         "my\"cfg.cfg", started},
        {"server add-on", "/games/zarn2/zarn2.wad",
         [](Settings& settings, LmpInfo&) { settings.svaddfiles = "a.wad \"x\ny.wad\""; }, false,
         "x\ny.wad", started},
        {"demo path", "/games/zarn2/zarn2.wad",
         [](Settings&, LmpInfo& demo) { demo.filename = "/games/zarn2/run \"one\".lmp"; }, true,
         "/games/zarn2/run \"one\".lmp", played},
        {"demo add-on", "/games/zarn2/zarn2.wad",
         [](Settings&, LmpInfo& demo) { demo.pwads = "ok.wad \"-a\rb.wad\""; }, true, "./-a\rb.wad",
         played},
        {"demo IWAD", "/games/zarn2/zarn\"2.wad", [](Settings&, LmpInfo&) {}, true, "zarn\"2.wad",
         played},
        {"the demo's own IWAD before the configuration written above it",
         "/games/zarn2/zarn\"2.wad",
         [](Settings& settings, LmpInfo& demo) {
             // Both names are bad, but only the IWAD is reported, and in the slot's spelling. The
             // order of refusals therefore does not follow the order of lines, where -config
             // stands above a demo's own IWAD.
             demo.iwad = "ZARN\"2.WAD";
             settings.configfile = "my\"cfg";
         },
         true, "zarn\"2.wad", played},
        {"single-map add-on", "/games/zarn2/zarn2.wad",
         [](Settings& settings, LmpInfo&) {
             settings.spuseaddfiles = 1;
             // The break is inside quotes, so it belongs to the name and cannot be treated as a
             // separator the way one outside quotes is.
             settings.spaddfiles = "a.wad \"x\ny.wad\"";
         },
         false, "x\ny.wad", started, false},
        {"all whole", "/games/a\"b c/zarn 2.wad",
         [](Settings& settings, LmpInfo& demo) {
             // The quote in the IWAD's folder does no harm because only the file name is written
             // when the engine runs there. The quotes in the last add-on only group its parts and
             // are not in the resulting name, "ab cd.wad".
             demo.filename = "/games/my game/run one.lmp";
             demo.pwads = "\"My Mod.wad\" b.wad a\"b c\"d.wad";
             settings.configfile = "my cfg";
         },
         true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = DefaultSettings();
        settings.mppage = 1;
        messages.messages.clear();
        LmpInfo demo;
        demo.filename = "/games/zarn2/demo1.lmp";
        c.setup(settings, demo);
        // Set after the setup; the default selection is the first slot, so this path is the IWAD
        // of the row.
        settings.gamedir1 = c.iwadPath;
        const LaunchMode mode = c.playback      ? LaunchMode::Playback
                                : c.multiplayer ? LaunchMode::Multiplayer
                                                : LaunchMode::SingleMap;
        const LaunchRequest request{mode, c.playback ? std::optional(demo) : std::nullopt};
        // The engine runs in the IWAD's folder.
        LaunchFacts facts;
        // Has to use the same demo as the request, or the plan would be checked with a different
        // IWAD than the one the demo asks for.
        facts.iwad = FindLaunchIwad(settings, c.playback ? &demo : nullptr);
        // Taken from the IWAD's path, which keeps the names relative.
        facts.gameFolder = DirectoryOf(c.iwadPath);
        const LaunchPlan plan = PlanLaunch(settings, request, facts);
        EXPECT_EQ(plan.starts, c.refused.empty());
        if (c.refused.empty()) {
            EXPECT_TRUE(plan.messages.empty());
            continue;
        }
        const PlanMessage refusal{"The file name '" + c.refused +
                                      "' holds a double quote or a line break, which cannot be "
                                      "passed to the engine.\r\n" +
                                      c.consequence,
                                  platform::MessageIcon::Error};
        // Compares the whole list, so a second message would fail the test even when two names are
        // bad.
        EXPECT_EQ(plan.messages, std::vector<PlanMessage>{refusal});
    }
    EXPECT_TRUE(messages.messages.empty());
}

// The engine runs in the user's folder for a read-only game: the IWAD and the files named relative
// to its folder are given in full, quoted when the folder holds a blank; full paths stay.
TEST_F(ResponseFileTest, AnEngineRunningElsewhereGetsFullPaths) {
    // If `from` is not in the text, find returns npos and replace throws, so an example that no
    // longer holds the expected line fails here instead of passing unchanged.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    test::UseWorkedExampleSettings(settings);
    // Starting from the worked example also shows that its other lines are unaffected by the
    // folder.
    std::string expected =
        replaced(test::kSingleMapExample, "-IWAD zarn2.wad", "-IWAD /games/zarn2/zarn2.wad");
    expected = replaced(expected, "-file mymaps.wad", "-file /games/zarn2/mymaps.wad");
    EXPECT_EQ(Write(nullptr, LaunchMode::SingleMap, "/games/zarn2/"), expected);

    test::UseServerExampleSettings(settings);
    // Mixes a relative name with a full path: the folder goes before the first only, and both are
    // quoted as server add-ons are.
    settings.svaddfiles = "mymaps.wad /other/dm.wad";
    expected = replaced(test::kServerExample, "-IWAD zarn2.wad", "-IWAD /games/zarn2/zarn2.wad");
    expected = replaced(expected, "-file \"mymaps.wad\"",
                        "-file \"/games/zarn2/mymaps.wad\" \"/other/dm.wad\"");
    EXPECT_EQ(Write(nullptr, LaunchMode::Multiplayer, "/games/zarn2/"), expected);

    // Drops the example values so that just the IWAD and -file lines remain.
    settings = DefaultSettings();
    settings.gamedir1 = "/usr/share/My Games/zarn2.wad";
    settings.spuseaddfiles = 1;
    // "maps/a.wad" has no blank itself but needs quotes once the folder "My Games" is put before
    // it. The full path stays bare, and "my mod.wad" has its folder added inside the quotes.
    settings.spaddfiles = "maps/a.wad /home/me/b.wad \"my mod.wad\"";
    EXPECT_EQ(Write(nullptr, LaunchMode::Plain, "/usr/share/My Games/"),
              "-IWAD \"/usr/share/My Games/zarn2.wad\"\n"
              "-file \"/usr/share/My Games/maps/a.wad\" /home/me/b.wad "
              "\"/usr/share/My Games/my mod.wad\"\n");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ResponseFileTest, ADemoPlayedElsewhereNamesItsSlotsIwadAndItsFilesInFull) {
    LmpInfo demo;
    demo.filename = "/home/me/.local/share/zarn-velmire-launcher/g/demo1.lmp";
    // Matches the second slot despite its case, so the slot's "zarn2.wad" is written, alone or
    // after the folder.
    demo.iwad = "ZARN2.WAD";
    // "./" is added before the folder is joined on, which gives "/games/zarn2/./-b.wad"; the path
    // still leads to the same file. The demo's own path is already full, so it is the same in both
    // texts.
    demo.pwads = "a.wad -b.wad /abs/c.wad";
    EXPECT_EQ(Playback(demo),
              "-IWAD zarn2.wad\n-playdemo " + demo.filename + "\n-file a.wad ./-b.wad /abs/c.wad\n")
        << "in the IWAD's folder, as before";
    EXPECT_EQ(Write(&demo, LaunchMode::Playback, "/games/zarn2/"),
              "-IWAD /games/zarn2/zarn2.wad\n-playdemo " + demo.filename +
                  "\n-file /games/zarn2/a.wad /games/zarn2/./-b.wad /abs/c.wad\n");
}

} // namespace
