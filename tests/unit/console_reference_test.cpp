// The console reference text we ship, loaded as the commands tree shows it.
#include "help/console_tree.h"
#include "help/help_texts.h"
#include "support/memory_tree.h"
#include "support/test_support.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using test::InsertedTitles;
using test::Load;
using test::Loaded;

// The build defines ZVL_SOURCE_DIR, so the tests find the text in the source tree whatever folder
// they are run from.
const std::string kSourceDir = ZVL_SOURCE_DIR;

std::string ReferenceText() {
    return test::ReadFile(kSourceDir + "/res/text/console_commands.txt");
}

struct Section {
    std::string title;
    std::vector<std::string> entries; // in text order
};

const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        {"About the Console", {"What is the console ?", "Using the console"}},
        {"Scripts",
         {"alias <aliasname> <command>", "echo <\"text to output\">", "exec <script file name>",
          "cls", "wait [<frames>]"}},
        {"Console Appearance",
         {"con_backpic <0-1>", "con_height <0-100>", "con_speed <1-?\?\?>", "con_hudtime <0-?\?\?>",
          "showmessages <0-2>"}},
        {"Player Setup",
         {"name <your name>", "color <0-10>", "chatmacro <0-9> <\"your chat message\">"}},
        {"Game Controls",
         {"use_mouse <0-1>", "use_joystick <0-5>", "invertmouse <0-1>", "autorun <0-1>",
          "alwaysmlook <0-1>", "mousesens <0-?\?\?>", "mlooksens <0-?\?\?>", "crosshair <0-3>",
          "originalweaponswitch <0-1>", "weaponpref <\"014576328\">", "autoaim <0-1>",
          "setcontrol <controlname> <keyname> [<2nd keyname>]",
          "overlay <\"fhmak\"> : status bar overlay", "bind <keyname> <\"command\">"}},
        {"Game options",
         {"viewheight <16-56>", "turbo <10-400> : set turbo speed", "respawnitem <0-1>",
          "respawnitemtime <0-?\?\?>", "respawnmonsters <0-1>", "respawnmonsterstime <0-?\?\?>",
          "save <slot number> <\"description\">", "load <slot number>", "exitlevel"}},
        {"Video",
         {"vid_nummodes", "vid_modelist", "vid_mode <mode number>", "vid_modeinfo [<mode number>]",
          "playersprites <0-1>", "usegamma <0-4>", "viewsize <3-11>"}},
        {"Multiplayer",
         {"skin <skinname>", "teamplay <0-1-2>", "teamdamage <0-1>", "frags", "teamfrags",
          "gravity <0.0 ... ?\?\?>", "getplayernum", "kick <\"playername\"-playernum>",
          "allowjump <0-1>", "allowautoaim <0-1>", "say <message>",
          "sayto <\"playername\"-playernum> <message>", "sayteam <message>"}},
        {"Demos", {"playdemo <demoname[.lmp]>", "stopdemo", "timedemo <demoname[.lmp]>"}},
        {"Miscellaneous",
         {"memfree", "help", "version", "quit", "screenshot", "vid_ticrate <0-1>"}},
        {"Player Config",
         {"saveconfig <filename[.cfg]>", "loadconfig <filename[.cfg]>",
          "changeconfig <filename[.cfg]>"}},
        {"Cheats!", {"noclip", "god", "gimme [xxx]"}},
        {"Sound",
         {"soundvolume <0-31>", "musicvolume <0-31>", "cd_volume <0-31>", "snd_channels <0-?\?\?>",
          "precachesound <0-1>", "stereoreverse <0-1>",
          "cd <on-off-remap-reset-play <track>-loop <track>-info-stop-resume-open>",
          "cd_update <0-1>"}},
        {"Unfinished",
         {"addfile <wadfile.WAD>", "map <mapname - wadfile.WAD> [<skill>]", "solidcorpse <0-1>",
          "bloodtime <0-?\?\?>"}},
    };
    return sections;
}

// Every title in text order.
std::vector<std::string> TitlesInTextOrder() {
    // The two top titles come first because the sections all belong to the second of them, and
    // each section is followed by its own entries.
    std::vector<std::string> titles = {"Command-line options", "Console commands"};
    for (const Section& section : Sections()) {
        titles.push_back(section.title);
        titles.insert(titles.end(), section.entries.begin(), section.entries.end());
    }
    return titles;
}

// std::tolower is undefined for negative values other than EOF, so the lambda takes its character
// as unsigned char.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Text bytes run from the space (0x20) to "z" (0x7A). Control bytes, the four signs from "{" to
// "~", 0x7F and everything above therefore count as line breaks. A "|" in a description would cut
// its line in two.
bool IsBreakByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte > 0x7A;
}

TEST(ConsoleReferenceText, UsesOnlyTextBytesAndLineEndsAndEndsWithTheEndLine) {
    const std::string text = ReferenceText();
    ASSERT_FALSE(text.empty());
    // A carriage return fails here as well, so the shipped text has to use bare line feeds.
    for (char c : text)
        ASSERT_TRUE(c == '\n' || !IsBreakByte(c)) << "byte " << int(c);
    // No line feed may follow the slashes. The check of the last description below relies on this,
    // cutting exactly three bytes from the end.
    EXPECT_TRUE(text.ends_with("\n//"));
}

// InsertedTitles is compared in the order of the text, while RootTitles and ChildTitles are
// compared in the order shown. The two differ for the entries, which are sorted as they go in.
TEST(ConsoleReferenceText, LoadsAllTitlesInTheirPlaces) {
    const Loaded loaded = Load(ReferenceText());
    EXPECT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_EQ(InsertedTitles(loaded.tree), TitlesInTextOrder());
    // That is 2 top titles, 14 sections and 85 entries.
    EXPECT_EQ(loaded.tree.nodes.size(), 101u);

    // "Console commands" sorts after "Command-line options" and stays second.
    EXPECT_EQ(loaded.tree.RootTitles(),
              (std::vector<std::string>{"Command-line options", "Console commands"}));
    EXPECT_TRUE(loaded.tree.ChildTitles("Command-line options").empty());
    // Sections are appended, so they keep the text's order ...
    std::vector<std::string> sectionTitles;
    for (const Section& section : Sections())
        sectionTitles.push_back(section.title);
    EXPECT_EQ(loaded.tree.ChildTitles("Console commands"), sectionTitles);
    // ... and the entries within each come out sorted, ignoring case.
    EXPECT_EQ(loaded.tree.ChildTitles("About the Console"),
              (std::vector<std::string>{"Using the console", "What is the console ?"}));
    for (const Section& section : Sections()) {
        std::vector<std::string> sorted = section.entries;
        // A stable sort leaves titles that differ in case alone in text order, which agrees with
        // SortedInsertIndex placing an equal title after the one already there. In "Sound", for
        // instance, "cd <..." comes before "cd_update" and "cd_volume", as a space is lower than
        // an underscore.
        std::ranges::stable_sort(
            sorted, [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
        EXPECT_EQ(loaded.tree.ChildTitles(section.title), sorted) << section.title;
    }
}

TEST(ConsoleReferenceText, DescriptionsAndWhatThePaneShows) {
    const Loaded loaded = Load(ReferenceText());
    const test::MemoryTree& tree = loaded.tree;

    // Nodes without a description show their title.
    for (const char* title : {"Command-line options", "Console commands", "Scripts", "Video"}) {
        EXPECT_FALSE(tree.Find(title).item.description) << title;
        EXPECT_EQ(tree.Pane(title), title);
    }
    // These sections have text of their own between their title and their first entry, unlike
    // "Scripts" and "Video" above.
    for (const char* title : {"Demos", "Cheats!", "Unfinished"})
        EXPECT_TRUE(tree.Find(title).item.description) << title;

    // Every entry has one to about seventy lines, without the blank lines around them.
    bool innerBlankLine = false;
    for (const Section& section : Sections()) {
        for (const std::string& entry : section.entries) {
            const std::optional<std::string>& description = tree.Find(entry).item.description;
            // This has to stop the test, because the lines below dereference the optional.
            ASSERT_TRUE(description) << entry;
            EXPECT_FALSE(IsBreakByte(description->front())) << entry;
            EXPECT_FALSE(IsBreakByte(description->back())) << entry;
            // The last line has no line feed after trimming, hence the 1 added: "a\n\nb" holds two
            // feeds and counts as three lines, the blank one included.
            const auto lines = std::count(description->begin(), description->end(), '\n') + 1;
            EXPECT_LE(lines, 75) << entry;
            // One entry with a blank line inside is enough, so the flag gathers over all sections
            // and is checked after the loops. It shows that trimming takes the blank lines around
            // a description and not those within.
            innerBlankLine = innerBlankLine || description->find("\n\n") != std::string::npos;
        }
    }
    EXPECT_TRUE(innerBlankLine);
    EXPECT_TRUE(tree.Pane("What is the console ?").starts_with("The console is a text window"));

    // The last node keeps its whole description, up to the end line.
    const std::string text = ReferenceText();
    const std::string lastTitle = "+++bloodtime <0-?\?\?>\n";
    // The expected text is cut straight from the file: it starts after the title's line feed and
    // leaves off the final "\n//". With a start of 10 in a text of 20 bytes it takes 7, bytes 10
    // to 16. This holds only while this entry is the last one in the text.
    const size_t from = text.find(lastTitle) + lastTitle.size();
    const std::string expected = text.substr(from, text.size() - 3 - from);
    EXPECT_TRUE(expected.ends_with("\n\nThe default is 10."));
    EXPECT_EQ(tree.Pane("bloodtime <0-?\?\?>"), expected);
}

// Puts `line` into the reference text just before the first line that begins with `before`.
std::string WithLineBefore(const std::string& before, const std::string& line) {
    std::string text = ReferenceText();
    // The line feed in front makes `before` match at the start of a line and not in the middle of
    // a sentence. The new line then goes in one byte further on, so "...\n+++wait" becomes
    // "...\nx/\n+++wait".
    const size_t at = text.find("\n" + before);
    EXPECT_NE(at, std::string::npos) << before;
    return text.insert(at + 1, line + "\n");
}

// The list is cut after `last`, which stays in it. It has to be one of the titles, since stepping
// past the end of the list would not be valid.
std::vector<std::string> TitlesUpTo(const std::string& last) {
    std::vector<std::string> titles = TitlesInTextOrder();
    titles.erase(std::ranges::find(titles, last) + 1, titles.end());
    return titles;
}

// Such a line is a normal end and no error, so the load succeeds without a message. It stands
// before the first line of the description of "cls", so that node is still added but has no
// description.
TEST(ConsoleReferenceText, ASlashInTheFirstOrSecondColumnEndsIt) {
    for (const char* line : {"/ the rest is never shown", "1/2 of the rest is never shown"}) {
        SCOPED_TRACE(line);
        const Loaded loaded = Load(WithLineBefore("Clears the console", line));
        EXPECT_TRUE(loaded.ok);
        EXPECT_TRUE(loaded.messages.empty());
        EXPECT_EQ(InsertedTitles(loaded.tree), TitlesUpTo("cls"));
        EXPECT_FALSE(loaded.tree.Find("cls").item.description);
    }
    // After a description line, the node keeps what came before.
    const Loaded cut = Load(WithLineBefore("+++wait", "x/"));
    // "x/" ends the text before "+++wait" is read, and the description gathered so far still goes
    // in with "cls".
    EXPECT_EQ(InsertedTitles(cut.tree), TitlesUpTo("cls"));
    EXPECT_EQ(cut.tree.Pane("cls"),
              "Clears the console: all the messages kept so far are thrown away.");
}

// Four plus signs are the deepest level. Unlike a slash, which still lets the waiting node in, a
// fifth sign drops it: "noclip" was read in full but is missing from the tree.
TEST(ConsoleReferenceText, FivePlusSignsStopWithTheNodesBeforeKept) {
    const Loaded loaded = Load(WithLineBefore("+++god", "+++++deeper"));
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.messages, std::vector<std::string>{kTreeTooDeepMessage});
    // "noclip" was still waiting for its end when the bad line came.
    EXPECT_EQ(InsertedTitles(loaded.tree), TitlesUpTo("Cheats!"));
}

// The tests above read the file in the source tree, while the program asks for its text through
// these loaders. This comparison is what makes those results hold for the text the program gets.
TEST(TextResources, AreTheFilesOfTheSourceTree) {
    platform::Messages told;
    EXPECT_EQ(LoadConsoleText(told), ReferenceText());
    EXPECT_EQ(LoadHelpText(kReadmeTextResource, told),
              test::ReadFile(kSourceDir + "/res/text/readme.txt"));
    EXPECT_TRUE(told.empty());
}

TEST(TextResources, AMissingOneIsReported) {
    platform::Messages told;
    EXPECT_FALSE(LoadHelpText(999, told));
    // The order counts: first the fixed warning, then the system's reason. Taking the reason from
    // strerror keeps the test independent of how the system words it.
    const platform::Messages expected = {
        {"FindResource FAILED", platform::MessageIcon::Warning},
        {std::strerror(ENOENT), platform::MessageIcon::Information},
    };
    EXPECT_EQ(told, expected);
}

} // namespace
