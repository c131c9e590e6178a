/*
 * Composes the response file for one launch with each option set and compares the whole text, so
 * the order of the lines counts as well as their words. Each case changes default settings, then
 * the IWAD is looked up once and used for both sets. Further tests cover finding a set by its key
 * and splitting a response file into the arguments for a command line.
 */
#include "launch/option_sets.h"
#include "launch/response_file.h"
#include "settings/settings.h"
#include "support/worked_example.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const OptionSet& ZarnVelmire() {
    return OptionSetOf("zarn-velmire");
}
const OptionSet& Classic() {
    return OptionSetOf("classic");
}

// One launch and the text expected from both sets. The -IWAD line is the same for all cases, so
// the loop adds it in front.
struct Case {
    const char* name;
    LaunchMode mode;
    // Applied on top of the defaults and the IWAD choice made in the loop, so a case lists only
    // what it changes.
    std::function<void(Settings&)> set;
    std::string zarnVelmire; // the file each set writes, the IWAD line left out
    std::string classic;
    // Used only by the playback case; without it the composer gets a null pointer.
    std::optional<LmpInfo> demo = std::nullopt;
};

// Each set writes the same launch in its own words; lines a set has no word for are left out,
// and the player's own text goes as typed.
TEST(OptionSetsTest, EachSetWritesTheLaunchInItsOwnWords) {
    LmpInfo windowed;
    windowed.filename = "/games/zarn2/demo1.lmp";
    windowed.windowed = 1;
    // The sets differ in more than single words. The classic one takes the map as numbers, so
    // MAP07 becomes -warp 07 and e2m4 becomes -warp 2 4, while START has no number and gives no
    // line at all. A server for four is "-server 4" in one set and "-server" with "-nodes 4" in
    // the other. The deathmatch kinds 1, 2 and 3 are values of one option in the first set but
    // -deathmatch, -altdeath and -dm3 in the classic one.
    const Case cases[] = {
        {"the single-map worked example", LaunchMode::SingleMap, test::UseWorkedExampleSettings,
         "+color red\n-file mymaps.wad\n-opengl\n-nojoy\n-nomusic\n+originalweaponswitch 0\n"
         "-record tempdemo\n-skill 4\n+map \"MAP07\"\n+fastmonsters 1\n+weaponpref 014576328\n"
         "-config mycfg.cfg\n",
         "+color red\n-file mymaps.wad\n-nojoy\n-nomusic\n-record tempdemo\n-skill 4\n-warp 07\n"
         "-fast\n-config mycfg.cfg\n"},
        {"the server worked example", LaunchMode::Multiplayer,
         [](Settings& s) {
             // The order matters: the server example builds on the settings of the worked example,
             // whose added options and files also appear in the expected text.
             test::UseWorkedExampleSettings(s);
             test::UseServerExampleSettings(s);
         },
         "-opengl\n-nojoy\n-nomusic\n-server 4\n+deathmatch 2\n-skill 3\n-nomonsters\n"
         "+map \"MAP01\"\n+color red\n-file \"mymaps.wad\"\n-config mycfg.cfg\n-timer 20\n",
         "-nojoy\n-nomusic\n-server\n-nodes 4\n-altdeath\n-skill 3\n-nomonsters\n-warp 01\n"
         "+color red\n-file \"mymaps.wad\"\n-config mycfg.cfg\n-timer 20\n"},
        {"an episode map, respawning monsters", LaunchMode::SingleMap,
         [](Settings& s) {
             s.spmap = "e2m4";
             s.sprespawnmonsters = 1;
         },
         "+map \"e2m4\"\n+respawnmonsters 1\n", "-warp 2 4\n-respawn\n"},
        {"a map with no number to warp to", LaunchMode::SingleMap,
         [](Settings& s) { s.spmap = "START"; }, "+map \"START\"\n", ""},
        {"a LAN client", LaunchMode::Multiplayer, [](Settings&) {}, "-connect \n", "-autojoin\n"},
        {"a client of a named server, recording in split screen", LaunchMode::Multiplayer,
         [](Settings& s) {
             // Together with the address this gives -connect 10.0.0.2. The LAN case above leaves
             // it at its default and gets a bare -connect, or -autojoin in the classic set.
             s.clconnect = 1;
             s.cltxtipaddress = "10.0.0.2";
             s.mprecorddemo = s.mpsplitscreen = 1;
             s.claddoptions = "+name me";
         },
         "+name me\n-record tempdemo\n-splitscreen\n-connect 10.0.0.2\n",
         "+name me\n-record tempdemo\n-connect 10.0.0.2\n"},
        {"old deathmatch, teams, limits", LaunchMode::Multiplayer,
         [](Settings& s) {
             // Leaves the client page, so the game mode options are written and no -connect line
             // is.
             s.mppage = 1;
             s.svgamemode = 1;
             s.svteammode = 1;
             s.svteamdamage = s.svnotime = s.svchkfraglimit = 1;
             s.svfraglimit = 10;
         },
         "+deathmatch 1\n+teamplay 1\n+teamdamage 1\n-notime\n+fraglimit 10\n", "-deathmatch\n"},
        {"deathmatch 3.0", LaunchMode::Multiplayer,
         [](Settings& s) {
             s.mppage = 1;
             s.svgamemode = 3;
         },
         "+deathmatch 3\n", "-dm3\n"},
        {"switches with and without a classic word", LaunchMode::Plain,
         [](Settings& s) {
             s.displaymode = 1;
             s.nomouse = s.nosound = s.coopsound = s.nocd = s.mpprotocol = 1;
             s.usejoystick = "Pad";
         },
         "-3dfx\n-nomouse\n+use_joystick \"Pad\"\n-nosound\n-coopsound\n-nocd\n-ipx\n",
         "-nomouse\n-nosound\n"},
        {"a playback in a window", LaunchMode::Playback, [](Settings& s) { s.nomusic = 1; },
         "-nomusic\n-playdemo /games/zarn2/demo1.lmp\n-win\n",
         "-nomusic\n-playdemo /games/zarn2/demo1.lmp\n-window\n", windowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = DefaultSettings();
        // At 1 no +originalweaponswitch line is written; the worked example is the one case that
        // expects the line, with the value 0.
        settings.originalwpn = 1;
        settings.gamedir2 = "/games/zarn2/zarn2.wad";
        settings.gamedir = 1;
        c.set(settings);
        // Points into the table, which outlives every use of it here.
        const LmpInfo* demo = c.demo ? &*c.demo : nullptr;
        // Must follow c.set, since the lookup reads the settings as the case leaves them.
        const LaunchIwad iwad = FindLaunchIwad(settings, demo);
        const auto written = [&](const OptionSet& set) {
            return ComposeResponseFile(settings, demo, c.mode, iwad, std::nullopt, set).text;
        };
        EXPECT_EQ(written(ZarnVelmire()), "-IWAD zarn2.wad\n" + c.zarnVelmire);
        EXPECT_EQ(written(Classic()), "-IWAD zarn2.wad\n" + c.classic);
        // The default set is Zarn Velmire's, as every launch wrote before there were others.
        EXPECT_EQ(ComposeResponseFile(settings, demo, c.mode, iwad, std::nullopt).text,
                  written(ZarnVelmire()));
    }
}

TEST(OptionSetsTest, AnUnknownKeyIsTheDefaultSet) {
    // Addresses are compared, not contents: the lookup returns a reference to an entry of
    // OptionSets(). The first entry is the fallback for an empty or unknown key, and "Classic"
    // falls back too because keys are case-sensitive.
    EXPECT_EQ(&OptionSetOf("classic"), &OptionSets()[1]);
    EXPECT_EQ(&OptionSetOf(""), &OptionSets()[0]);
    EXPECT_EQ(&OptionSetOf("Classic"), &OptionSets()[0]);
    EXPECT_FALSE(Classic().Has(Option::Render));
    EXPECT_TRUE(Classic().Has(Option::GameMode));
}

// The command line gets what the file lists, split the engine's way.
TEST(OptionSetsTest, TheArgumentsOfAResponseFileAreSplitAsTheEngineSplitsIt) {
    // Spaces, tabs and both line break characters separate arguments, and a run of them gives no
    // empty ones, so the blank after -connect adds nothing. Quotes are removed and keep blanks
    // inside them, and a pair with nothing between still gives an empty argument.
    const struct {
        std::string text;
        std::vector<std::string> arguments;
    } cases[] = {
        {"-IWAD zarn2.wad\n+map \"MAP07\"\n", {"-IWAD", "zarn2.wad", "+map", "MAP07"}},
        {"-file \"my maps é.wad\" b.wad\r\n-connect \n",
         {"-file", "my maps é.wad", "b.wad", "-connect"}},
        {"-file \"open\nnext\n", {"-file", "open", "next"}}, // a quote ends with its line
        {"+say \"\"\t x\n", {"+say", "", "x"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResponseFileArguments(c.text), c.arguments);
    }
}

} // namespace
