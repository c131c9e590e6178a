/*
 * Checks how a footer at the end of a demo is found and what is taken from it. The demos are
 * strings: a bare demo with footers and tagged chunks appended, some of them damaged on purpose,
 * read back through a string stream. One group of tests covers the footer reader, another the
 * chunk reader on the same bytes, since both work at the end of the file and must not take each
 * other's data for their own. The rest covers splitting a stored command line, sorting its options
 * and cutting the version from an engine name.
 */
#include "demos/demo_footer.h"
#include "demos/extra_info.h"
#include "support/demo_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using test::Chunk;
using test::Footer;

// The last byte is the demo's end marker; one case below replaces it to show that a footer without
// a marker in front is not accepted.
const std::string kBare = test::BareDemo();
const std::string kCmdline = R"(-iwad "zarn2.wad" -file "a.wad" "b.wad" -deh "x.deh" -skill 4)";

// The other fields keep their defaults, so a comparison also fails when the reader fills in one
// that the footer did not hold.
DemoFooter Expected(std::optional<std::string> portname, std::optional<std::string> cmdline) {
    DemoFooter footer;
    footer.portname = std::move(portname);
    footer.cmdline = std::move(cmdline);
    return footer;
}

std::optional<DemoFooter> FooterOf(const std::string& demo) {
    std::istringstream file(demo);
    return LMP_ReadFooter(file);
}

// Footer takes the lumps, then optionally the count and the directory position to write in place
// of the right ones. The count may include the unnamed separators or leave them out, so 2 is
// accepted for two named lumps among four entries. For two named lumps without separators, 1 is
// refused. One NUL or line feed at the end of a text is dropped.
TEST(DemoFooterTest, FootersAreFoundOnlyWhenTheyHoldTogether) {
    const std::string usual = Footer({{"PORTNAME", "Zarn Port 2.6.1"}, {"CMDLINE", kCmdline}});
    DemoFooter all = Expected("Zarn Port 2.6.1", kCmdline);
    all.version = "214";
    all.features = "pistol start";
    all.mlook = "1";
    all.comment = "first try";
    struct Case {
        const char* name;
        std::string demo;
        std::optional<DemoFooter> footer;
    };
    const Case cases[] = {
        {"none", kBare, std::nullopt},
        {"name and command line", kBare + usual, Expected("Zarn Port 2.6.1", kCmdline)},
        {"every lump, a NUL and a line feed ending the texts",
         kBare + Footer({{"VERSION", std::string("214\0", 4)},
                         {"PORTNAME", "Zarn Port 2.6.1\n"},
                         {"CMDLINE", kCmdline},
                         {"FEATURES", "pistol start"},
                         {"MLOOK", "1"},
                         {"COMMENT", "first try"},
                         {"OTHER", "ignored"}}),
         all},
        {"separators counted",
         kBare + Footer({{"", ""}, {"PORTNAME", "P 1"}, {"", ""}, {"CMDLINE", "-x"}, {"", ""}}),
         Expected("P 1", "-x")},
        {"separators not counted",
         kBare + Footer({{"", ""}, {"PORTNAME", "P 1"}, {"", ""}, {"CMDLINE", "-x"}}, 2),
         Expected("P 1", "-x")},
        {"a footer followed by our chunks",
         kBare + usual + Chunk("EXEC", "zarnv") + Chunk("COMM", "hi"),
         Expected("Zarn Port 2.6.1", kCmdline)},
        {"chunks followed by nothing", kBare + Chunk("IWAD", "zarn2.wad"), std::nullopt},
        {"no end marker before it", kBare.substr(0, kBare.size() - 1) + "x" + usual, std::nullopt},
        {"count one short", kBare + Footer({{"PORTNAME", "P"}, {"CMDLINE", "-x"}}, 1),
         std::nullopt},
        {"huge count", kBare + Footer({{"PORTNAME", "P"}}, 0xFFFFFFFF), std::nullopt},
        {"no lumps", kBare + Footer({}), std::nullopt},
        {"directory past the end", kBare + Footer({{"PORTNAME", "P"}}, {}, 0xFFFFFFF0),
         std::nullopt},
        {"directory inside the header", kBare + Footer({{"PORTNAME", "P"}}, {}, 4), std::nullopt},
        {"bytes after the directory", kBare + usual + "z", std::nullopt},
        {"a name that is no lump name", kBare + Footer({{"PORTNAME", "P"}, {"CMD LINE", "-x"}}),
         std::nullopt},
        {"larger than any footer looked for",
         kBare + Footer({{"PORTNAME", "P"}, {"COMMENT", std::string(kMaxDemoFooterSize, 'c')}}),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FooterOf(c.demo), c.footer);
    }

    // A lump reaching past the directory, a separator carrying data or pointing outside: no
    // footer.
    std::string pastTheEnd = Footer({{"PORTNAME", "P"}});
    // The footer starts with a 12-byte header and the one byte "P", then comes the entry, with its
    // size 4 bytes in: index 17. The low byte of that size goes from 1 to 127, more than the whole
    // footer holds.
    pastTheEnd[12 + 1 + 4] = '\x7F'; // the entry's size
    EXPECT_EQ(FooterOf(kBare + pastTheEnd), std::nullopt);
    std::string separatorWithData = Footer({{"", "x"}, {"PORTNAME", "P"}});
    EXPECT_EQ(FooterOf(kBare + separatorWithData), std::nullopt);
    std::string separatorOutside = Footer({{"PORTNAME", "P"}, {"", ""}});
    // An entry takes 16 bytes and begins with its 4-byte offset, so 13 from the end is that
    // offset's highest byte. Setting it to 1 adds 16777216, far beyond the demo.
    separatorOutside[separatorOutside.size() - 13] = '\x01'; // its offset, past the end
    EXPECT_EQ(FooterOf(kBare + separatorOutside), std::nullopt);
}

// The file ends with the 8-byte name of the last directory entry, just where a chunk's tag would
// be looked for. The name "COMMENT" shares its first four letters with the COMM tag, so the footer
// has to be recognised before chunks are read.
TEST(DemoFooterTest, ChunksAfterAFooterAreReadAndItsLastEntryIsNoChunk) {
    test::Told messages;
    // Its last entry's name starts like our COMM tag.
    const std::string footer = Footer({{"PORTNAME", "Zarn Port 2.6.1"}, {"COMMENT", "gg"}});
    std::istringstream alone(kBare + footer);
    const LmpInfo none = LMP_ReadExtraInfo(alone, messages.messages);
    EXPECT_EQ(none, LmpInfo{});
    // An entry named exactly as our tag, whose "length" would step back inside the footer.
    std::istringstream tagged(kBare +
                              Footer({{"PORTNAME", "P"}, {std::string("COMM\0\0\0\0", 8), ""}}));
    EXPECT_EQ(LMP_ReadExtraInfo(tagged, messages.messages), LmpInfo{});
    // Neither read may complain: a footer without chunks is a normal demo, not a damaged one.
    EXPECT_TRUE(messages.messages.empty());

    std::istringstream both(kBare + footer + Chunk("IWAD", "zarn2.wad") + Chunk("COMM", "mine"));
    const LmpInfo info = LMP_ReadExtraInfo(both, messages.messages);
    EXPECT_EQ(info.iwad, "zarn2.wad");
    EXPECT_EQ(info.comments, "mine");
    EXPECT_FALSE(info.exe);
    // str() returns the whole contents wherever reading stopped, so the footer is read afresh. Its
    // comment "gg" and the chunk's "mine" are kept apart.
    EXPECT_EQ(FooterOf(both.str())->comment, "gg");
}

TEST(DemoFooterTest, CommandLinesAreSplitAsAnEngineSplitsThem) {
    // The raw string holds a real tab and a real line break, both of which separate arguments;
    // reformatting it would change the test. Quotes join what they touch, so a""b gives "ab",
    // while "" standing alone gives an empty argument.
    EXPECT_EQ(SplitEngineCommandLine(R"(  -iwad "my game.wad" a""b "" -x	y
z)"),
              (std::vector<std::string>{"-iwad", "my game.wad", "ab", "", "-x", "y", "z"}));
    EXPECT_EQ(SplitEngineCommandLine(R"("open quote to the end)"),
              std::vector<std::string>{"open quote to the end"});

    FooterCommandLine expected;
    expected.iwad = "zarn2.wad";
    expected.files = {"a.wad", "b.wad", "c d.wad"};
    expected.patches = {"x.deh"};
    // What is not taken as game file, added file or patch stays here in its order, each option
    // joined with its values. The second -iwad has two values and lands here whole, leaving
    // zarn2.wad in place. Option names match in either case, and the files of both -file options
    // are joined.
    expected.others = {"loose", "-skill 4", "+map E1M1", "-fast", "-iwad a.wad b.wad"};
    EXPECT_EQ(ParseFooterCommandLine(
                  R"(loose -IWAD zarn2.wad -file a.wad "b.wad" -skill 4 -deh x.deh +map E1M1 )"
                  R"(-fast -file "c d.wad" -iwad a.wad b.wad)"),
              expected);
    EXPECT_EQ(ParseFooterCommandLine(""), FooterCommandLine{});
}

// The name ends before the first word that looks like a version, with or without a "v", and what
// follows goes too: "zport v1.2 (linux)" gives "zport". A text that starts with the version leaves
// an empty name.
TEST(DemoFooterTest, TheEngineNameLeavesTheVersionOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zarn Port 2.6.1", "Zarn Port"},
        {"zport v1.2 (linux)", "zport"},
        {"zport", "zport"},
        {"1.0", ""},
        {"", ""},
    };
    for (const auto& [portname, name] : cases)
        EXPECT_EQ(FooterEngineName(portname), name) << portname;
}

} // namespace
