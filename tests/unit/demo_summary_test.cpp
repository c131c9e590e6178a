/*
 * Builds small demo files byte by byte, lets BuildDemoSummary read them from disk and compares the
 * whole text it returns, CR LF line ends included. The bytes come from Header and With or from
 * test::BareDemo, with chunks or a footer appended, and go through the fixture's Demo, which
 * writes them and hands back the path. Demo reuses one file name, so a summary has to be taken
 * before the next content is written. Messages pile up over a test, so a check on them covers all
 * calls since the last clear.
 */
#include "demos/demo_summary.h"
#include "demos/extra_info.h"
#include "support/demo_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using test::Chunk;

// A 42-byte header: the given bytes from offset 0, then zeros.
std::string Header(std::initializer_list<unsigned char> bytes) {
    // Taking unsigned char lets a table write 200 or 0xFF without a narrowing error; the string
    // keeps the same bit patterns as char.
    std::string header(bytes.begin(), bytes.end());
    // A list longer than 42 bytes would be cut here, not refused.
    header.resize(42, '\0');
    return header;
}

// `header` with byte `offset` set to `value`.
std::string With(std::string header, size_t offset, unsigned char value) {
    // This overload puts one copy of one character in place of one byte, so the length stays 42.
    // An offset of 42 would append a byte instead, and a larger one throws.
    header.replace(offset, 1, 1, static_cast<char>(value));
    return header;
}

class DemoSummaryTest : public ::testing::Test {
  protected:
    std::string Demo(const std::string& content) {
        // The bare name and the path returned below have to mean the same file, so this counts on
        // the scratch folder being the working directory.
        test::WriteFile("demo.lmp", content);
        return (scratch.path() / "demo.lmp").string();
    }

    test::ScratchDir scratch;
    test::Told messages;
    test::MessageRecorder boxes;
    // Runs after a test body even when an ASSERT left it early. Messages belong in the list passed
    // to the call; one that reached the recorder of boxes fails the test.
    void TearDown() override { EXPECT_TRUE(boxes.messages.empty()) << "the dialogs show them"; }
};

TEST_F(DemoSummaryTest, HeaderLines) {
    // Byte 1 is the skill counted from 0, so 2 shows as SKILL 3; byte 2 is the episode, shown from
    // 2 on; byte 3 is the map. Version 109 has its four player slots at bytes 9 to 12, which is
    // why setting 12 and 13 below adds only one player.
    const std::string v109 = Header({109, 2, 1, 7, 0, 0, 0, 0, 0, 1});
    // Byte 9 is the timer here, and the slots are bytes 10 to 17. The first and the last are set,
    // so a range one short at either end would count 1 player instead of 2.
    const std::string v110 = Header({110, 2, 1, 7, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
    // Slots 10 to 41 reach the last byte of the header, so this one needs all 42 bytes.
    const std::string v113 = With(With(Header({113, 2, 1, 7}), 10, 1), 41, 1);
    struct Case {
        const char* name;
        std::string header;
        std::string summary;
    };
    // A first byte up to 4 means the old layout without a version: {2, 1, 5, 1, 0, 1, 1, ...} is
    // skill 2 + 1, episode 1, map 5 and slots 3 to 6 holding 1, 0, 1, 1, hence 3 players; the ones
    // set after them do not count. From 5 on the byte is a version. Numbers are read as signed
    // bytes: skill 0x80 is -128 + 1 = -127, map 200 is 200 - 256 = -56.
    const Case cases[] = {
        {"1.9", v109, "DEMO VERSION 1.9\r\nSKILL 3  MAP 7\r\n1 PLAYER(S)\r\n"},
        {"1.4 beta", With(v109, 0, 104),
         "DEMO VERSION 1.4 beta\r\nSKILL 3  MAP 7\r\n1 PLAYER(S)\r\n"},
        {"1.5 beta", With(v109, 0, 105),
         "DEMO VERSION 1.5 beta\r\nSKILL 3  MAP 7\r\n1 PLAYER(S)\r\n"},
        {"1.6", With(v109, 0, 106),
         "DEMO VERSION 1.6 beta or v1.666\r\nSKILL 3  MAP 7\r\n1 PLAYER(S)\r\n"},
        // From 110 on byte 9 is the timer, no player slot.
        {"2.3", With(v109, 0, 203),
         "DEMO VERSION 2.3\r\nSKILL 3  MAP 7\r\nLEVELTIMER 1  0 PLAYER(S)\r\n"},
        {"old layout", Header({2, 1, 5, 1, 0, 1, 1, 1, 1, 1}),
         "Zarn1 until v1.2\r\nSKILL 3  MAP 5\r\n3 PLAYER(S)\r\n"},
        {"old layout, byte 0 is 4", Header({4, 3, 2, 1}),
         "Zarn1 until v1.2\r\nSKILL 5  EPISODE 3  MAP 2\r\n1 PLAYER(S)\r\n"},
        {"lowest version", Header({5, 0, 0, 1}),
         "DEMO VERSION 0.5 beta\r\nSKILL 1  MAP 1\r\n0 PLAYER(S)\r\n"},
        {"episode 2", With(v109, 2, 2),
         "DEMO VERSION 1.9\r\nSKILL 3  EPISODE 2  MAP 7\r\n1 PLAYER(S)\r\n"},
        {"109 counts four slots, no timer", With(With(v109, 12, 1), 13, 1),
         "DEMO VERSION 1.9\r\nSKILL 3  MAP 7\r\n2 PLAYER(S)\r\n"},
        {"110 has a timer and eight slots", With(With(v110, 9, 20), 18, 1),
         "DEMO VERSION 1.10\r\nSKILL 3  MAP 7\r\nLEVELTIMER 20  2 PLAYER(S)\r\n"},
        {"113 counts 32 slots", v113, "DEMO VERSION 1.13\r\nSKILL 3  MAP 7\r\n2 PLAYER(S)\r\n"},
        {"flags in order", With(With(With(With(v110, 5, 1), 6, 9), 7, 1), 9, 1),
         "DEMO VERSION 1.10\r\nSKILL 3  MAP 7\r\n+RESPAWNMONSTERS\r\n+FASTMONSTERS\r\n"
         "+NOMONSTERS\r\nLEVELTIMER 1  2 PLAYER(S)\r\n"},
        {"signed bytes", Header({111, 0x80, 0xFF, 200, 0, 0, 0, 0, 0, 0xFF}),
         "DEMO VERSION 1.11\r\nSKILL -127  MAP -56\r\nLEVELTIMER -1  0 PLAYER(S)\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 'x' bytes after the header are not zero, so a slot count running past byte 41 would
        // give too many players. They also form no known tag, so the search for chunks ends
        // without a message.
        EXPECT_EQ(BuildDemoSummary(Demo(c.header + std::string(100, 'x')), messages.messages),
                  c.summary);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoSummaryTest, ExtraInformationFollowsTheHeader) {
    const std::string demo = test::BareDemo();
    const std::string head = "DEMO VERSION 1.9\r\nSKILL 3  MAP 1\r\n1 PLAYER(S)\r\n";
    struct Case {
        std::string chunks;
        std::string extra;
    };
    // A chunk with an empty text still gets its label, a missing one gets none. PWADS brings its
    // own line break in front, so alone it leaves a blank line after the header and its own line
    // open.
    const Case cases[] = {
        {Chunk("EXEC", "zarnv") + Chunk("IWAD", "zarn2.wad") + Chunk("PWAD", "a.wad b.wad") +
             Chunk("COMM", "a fine run"),
         "EXE: zarnv  IWAD: zarn2.wad\r\nPWADS: a.wad b.wad\r\nCOMMENTS: a fine run\r\n"},
        {Chunk("EXEC", "") + Chunk("IWAD", "") + Chunk("PWAD", "") + Chunk("COMM", ""),
         "EXE:   IWAD: \r\nPWADS: \r\nCOMMENTS: \r\n"},
        {Chunk("PWAD", "x.wad"), "\r\nPWADS: x.wad"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildDemoSummary(Demo(demo + c.chunks), messages.messages), head + c.extra);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoSummaryTest, AnotherEnginesFooterAddsItsEngineAndFiles) {
    const std::string demo = test::BareDemo();
    const std::string head = "DEMO VERSION 1.9\r\nSKILL 3  MAP 1\r\n1 PLAYER(S)\r\n";
    // The command line is taken apart: -iwad, -file and -deh get lines of their own, and what
    // remains becomes the options. Quotes survive only where a file name holds a blank, as in "b
    // c.wad".
    const std::string footer = test::Footer(
        {{"PORTNAME", "Zarn Port 2.6.1"},
         {"CMDLINE", R"(-iwad "zarn2.wad" -file "a.wad" "b c.wad" -deh "x.deh" -skill 4 -fast)"}});
    const std::string lines = "ENGINE: Zarn Port 2.6.1\r\nENGINE IWAD: zarn2.wad\r\n"
                              "ENGINE PWADS: a.wad \"b c.wad\"\r\nENGINE DEH: x.deh\r\n"
                              "ENGINE OPTIONS: -skill 4 -fast\r\n";
    struct Case {
        std::string after;
        std::string summary;
    };
    // A comments line already ends in CR LF, so no further break comes between it and the engine
    // lines. A footer with an empty command line adds nothing at all.
    const Case cases[] = {
        {footer, head + lines},
        // Our chunks follow it; a line that the chunks leave open is ended first.
        {footer + Chunk("IWAD", "zarn2.wad"), head + "IWAD: zarn2.wad\r\n" + lines},
        {footer + Chunk("COMM", "mine"), head + "\r\nCOMMENTS: mine\r\n" + lines},
        {test::Footer({{"PORTNAME", "P"}}), head + "ENGINE: P\r\n"},
        {test::Footer({{"CMDLINE", ""}}), head},
        // Damaged: none of it is shown, nor any message.
        {test::Footer({{"PORTNAME", "P"}}, 7), head},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildDemoSummary(Demo(demo + c.after), messages.messages), c.summary);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DemoSummaryTest, OverLongTextsAreCutToFit) {
    const std::string demo = test::BareDemo();
    const std::string pwads(2000, 'p');
    const std::optional<std::string> one =
        BuildDemoSummary(Demo(demo + Chunk("PWAD", pwads)), messages.messages);
    ASSERT_TRUE(one);
    const std::string head = "DEMO VERSION 1.9\r\nSKILL 3  MAP 1\r\n1 PLAYER(S)\r\n";
    // The limit of 1023 characters covers the label too: "\r\nPWADS: " takes 9, which leaves 1014
    // of the 2000 letters.
    EXPECT_EQ(*one, head + ("\r\nPWADS: " + pwads).substr(0, 1023));

    std::string chunks;
    // Each text repeats the first letter of its tag, so the last character of the summary tells
    // which text was cut.
    for (const char* tag : {"EXEC", "IWAD", "PWAD", "COMM"})
        chunks += Chunk(tag, std::string(5000, tag[0]));
    const std::optional<std::string> all = BuildDemoSummary(Demo(demo + chunks), messages.messages);
    ASSERT_TRUE(all);
    // The limit on the whole summary counts the header lines as well. The cut falls inside the
    // comments, so their closing CR LF is missing.
    EXPECT_EQ(all->size(), 4095u);
    EXPECT_EQ(all->substr(0, head.size() + 6), head + "EXE: E");
    EXPECT_EQ(all->back(), 'C');
}

TEST_F(DemoSummaryTest, FailuresAreReported) {
    const std::string missing = (scratch.path() / "missing.lmp").string();
    EXPECT_FALSE(BuildDemoSummary(missing, messages.messages));
    // One byte short of a header, with 109 as a valid version: the file opens, but the read fails.
    const std::string shortFile = Demo(std::string(41, '\x6d'));
    EXPECT_FALSE(BuildDemoSummary(shortFile, messages.messages));
    // A FIFO under a demo's name (unpacked from an archive) is refused, not waited on.
    const std::string fifo = (scratch.path() / "fifo.lmp").string();
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // this test, not fail it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(BuildDemoSummary(fifo, messages.messages));
    EXPECT_FALSE(LMP_ReadExtraInfo(fifo, messages.messages));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"File Error: Unable to open " + missing + ".",
                                        "File Error: Unable to read from " + shortFile + ".",
                                        "File Error: Unable to open " + fifo + ".",
                                        "File Error: Unable to open " + fifo + " for reading."}));

    // A damaged chunk names the open file "demo file"; the summary still comes back.
    messages.messages.clear();
    // Chunks are read from the end of the file, so the comments are already in hand when the
    // impossible IWAD length stops the walk.
    const std::optional<std::string> damaged = BuildDemoSummary(
        Demo(test::BareDemo() + Chunk("IWAD", "x", 0xFFFFFFF0) + Chunk("COMM", "ok")),
        messages.messages);
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->ends_with("1 PLAYER(S)\r\n\r\nCOMMENTS: ok\r\n"));
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"File Error: Could not retrieve extra lmp info from demo file."});
}

} // namespace
