/*
 * Reads and writes the text chunks at the end of demo files and compares the results with bytes
 * put together from test::BareDemo and Chunk. A chunk is a text followed by an 8-byte trailer with
 * its tag and length, so the walk starts at the end of the file and goes backwards. The writer
 * needs that same walk to learn where the demo ends before it replaces what follows. The two treat
 * damage differently: the reader reports it and returns the texts it already has, while the writer
 * refuses and leaves the file as it was.
 */
#include "demos/extra_info.h"
#include "platform/safe_files.h"
#include "support/demo_files.h"
#include "support/test_support.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using test::Chunk;

const std::string kBare = test::BareDemo();
// Uses kBare, which is safe to do because objects in one source file are initialized in order. The
// chunks stand in the order in which the writer puts them.
const std::string kAllFour = kBare + Chunk("EXEC", "zarnv.exe") + Chunk("IWAD", "zarn2.wad") +
                             Chunk("PWAD", "a.wad b.deh") + Chunk("COMM", "nice run");

class ExtraInfoTest : public ::testing::Test {
  protected:
    std::string Demo(const std::string& content) {
        test::WriteFile("demo.lmp", content);
        return (scratch.path() / "demo.lmp").string();
    }
    // Reads the raw bytes, so checks on the writer do not depend on the reader.
    std::string Written() const { return test::ReadFile(scratch.path() / "demo.lmp"); }

    test::ScratchDir scratch;
    test::Told messages;
    test::MessageRecorder boxes;
    void TearDown() override { EXPECT_TRUE(boxes.messages.empty()) << "the dialogs show them"; }
};

// An empty optional means no chunk at all; an empty string means a chunk without text. The tests
// keep the two apart throughout.
LmpInfo Record(std::optional<std::string> exe, std::optional<std::string> iwad,
               std::optional<std::string> pwads, std::optional<std::string> comments) {
    LmpInfo info;
    info.exe = std::move(exe);
    info.iwad = std::move(iwad);
    info.pwads = std::move(pwads);
    info.comments = std::move(comments);
    return info;
}

void ExpectTexts(const LmpInfo& info, std::optional<std::string> exe,
                 std::optional<std::string> iwad, std::optional<std::string> pwads,
                 std::optional<std::string> comments) {
    EXPECT_EQ(info.exe, exe);
    EXPECT_EQ(info.iwad, iwad);
    EXPECT_EQ(info.pwads, pwads);
    EXPECT_EQ(info.comments, comments);
}

TEST_F(ExtraInfoTest, ReadsWhatTheFileCarries) {
    struct Case {
        const char* name;
        std::string content;
        std::optional<std::string> exe, iwad, pwads, comments;
    };
    // The text with NULs gives its length, since the literal alone would end at the first one. It
    // also holds bytes shaped like a trailer; the walk passes over them because it jumps by the
    // length stored in the real trailer.
    const Case cases[] = {
        {"no chunks", kBare, {}, {}, {}, {}},
        {"all four", kAllFour, "zarnv.exe", "zarn2.wad", "a.wad b.deh", "nice run"},
        {"empty text is present", kBare + Chunk("COMM", ""), {}, {}, {}, ""},
        {"nul bytes and tags inside a text",
         kBare + Chunk("PWAD", std::string("a\0EXEC\x04\0\0\0b", 10)),
         {},
         {},
         std::string("a\0EXEC\x04\0\0\0b", 10),
         {}},
        // Read last first: of a tag given twice, the one nearer the start wins.
        {"same tag twice",
         kBare + Chunk("IWAD", "first") + Chunk("IWAD", "second"),
         {},
         "first",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LmpInfo> info = LMP_ReadExtraInfo(Demo(c.content), messages.messages);
        ASSERT_TRUE(info);
        ExpectTexts(*info, c.exe, c.iwad, c.pwads, c.comments);
        // Reading fills the four texts only; the other fields keep their defaults.
        EXPECT_EQ(info->filename, "");
        EXPECT_EQ(info->windowed, 0);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ExtraInfoTest, DamagedChunksEndTheWalkWithTheTextsReadSoFar) {
    struct Case {
        const char* name;
        std::string content;
        std::optional<std::string> comments;
    };
    // The third argument of Chunk replaces the length stored in the trailer. "abc" with length 4
    // would begin at offset -1. In the row with two chunks the comments stand last and are read
    // first, so they survive the damage before them.
    const Case cases[] = {
        {"empty file", "", {}},
        {"seven bytes", "1234567", {}},
        {"length before the start", kBare + Chunk("PWAD", "x", 0xFFFFFFFF) + Chunk("COMM", "kept"),
         "kept"},
        {"length one past the start", Chunk("COMM", "abc", 4), {}},
        // The file holds nothing but a chunk: the next trailer would sit before the start.
        {"chunk at offset 0", Chunk("COMM", "whole"), "whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        const std::string path = Demo(c.content);
        const std::optional<LmpInfo> info = LMP_ReadExtraInfo(path, messages.messages);
        // Damage still gives a record; an empty result is kept for files that cannot be opened.
        ASSERT_TRUE(info);
        ExpectTexts(*info, {}, {}, {}, c.comments);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"File Error: Could not retrieve extra lmp info from " +
                                           path + "."});
        // The texts compared above do not include the icon, so it is checked apart.
        EXPECT_EQ(messages.messages[0].icon, platform::MessageIcon::Error);
    }
}

TEST_F(ExtraInfoTest, ReadingAnOpenFileLeavesItOpenAndNamesItDemoFile) {
    std::istringstream file(kAllFour);
    file.seekg(0);
    ExpectTexts(LMP_ReadExtraInfo(file, messages.messages), "zarnv.exe", "zarn2.wad", "a.wad b.deh",
                "nice run");
    char first = 0;
    // seekg clears only the end-of-file flag, so a failure flag left behind by the reader would
    // show here.
    EXPECT_TRUE(file.seekg(0).get(first));
    EXPECT_EQ(first, kAllFour[0]);

    std::istringstream tooShort("abc");
    ExpectTexts(LMP_ReadExtraInfo(tooShort, messages.messages), {}, {}, {}, {});
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"File Error: Could not retrieve extra lmp info from demo file."});
}

TEST_F(ExtraInfoTest, UnopenableFilesAreReportedAndNeverCreated) {
    const std::string missing = (scratch.path() / "missing.lmp").string();
    EXPECT_FALSE(LMP_ReadExtraInfo(missing, messages.messages));
    // The writer must open the file without creating it, or a mistyped name would leave a new file
    // holding chunks and no demo.
    EXPECT_FALSE(LMP_WriteExtraInfo(Record("e", {}, {}, {}), missing, messages.messages));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "File Error: Unable to open " + missing + " for reading.",
                                    "File Error: Unable to open " + missing + " for writing."}));
}

TEST_F(ExtraInfoTest, WritingReplacesEveryChunkAndKeepsTheDemo) {
    struct Case {
        const char* name;
        std::string before;
        LmpInfo record;
        std::string after;
    };
    // A record describes the complete set of chunks: a text it lacks is removed from the file, not
    // kept. The limits are inclusive: a demo of exactly 42 bytes and a text of exactly
    // LMP_MAX_CHUNK_LENGTH are both accepted.
    const Case cases[] = {
        {"all four onto a bare demo", kBare,
         Record("zarnv.exe", "zarn2.wad", "a.wad b.deh", "nice run"), kAllFour},
        {"only comments over all four", kAllFour, Record({}, {}, {}, "new"),
         kBare + Chunk("COMM", "new")},
        {"no texts strip the file", kAllFour, Record({}, {}, {}, {}), kBare},
        {"empty texts give bare trailers", kBare, Record("", {}, "", {}),
         kBare + Chunk("EXEC", "") + Chunk("PWAD", "")},
        {"chunks of another tool, tag repeated", kBare + Chunk("COMM", "a") + Chunk("COMM", "b"),
         Record({}, "i", {}, {}), kBare + Chunk("IWAD", "i")},
        {"a demo that is its header alone", kBare.substr(0, 42), Record("e", {}, {}, {}),
         kBare.substr(0, 42) + Chunk("EXEC", "e")},
        {"the longest text a chunk holds", kBare,
         Record({}, {}, std::string(LMP_MAX_CHUNK_LENGTH, 'p'), {}),
         kBare + Chunk("PWAD", std::string(LMP_MAX_CHUNK_LENGTH, 'p'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Demo(c.before);
        EXPECT_TRUE(LMP_WriteExtraInfo(c.record, path, messages.messages));
        // The second write finds the chunks of the first and has to replace them, not add to them.
        EXPECT_EQ(Written(), c.after);
        // A second write of the same record gives the same file.
        EXPECT_TRUE(LMP_WriteExtraInfo(c.record, path, messages.messages));
        EXPECT_EQ(Written(), c.after);
    }
    EXPECT_TRUE(messages.messages.empty());

    // Index 3 is the row with empty texts; a row added above it would shift this.
    const std::optional<LmpInfo> back = LMP_ReadExtraInfo(Demo(cases[3].after), messages.messages);
    ASSERT_TRUE(back);
    ExpectTexts(*back, "", {}, "", {});
}

TEST_F(ExtraInfoTest, WriterRefusesAWalkOutsideTheFileAndLeavesItUntouched) {
    // The length equal to the size of kBare puts the start of the chunk at byte 1: inside the
    // file, so a check against the start alone would let it pass. The 41-byte demo has no chunks
    // and is still refused, being one byte short of a header.
    const std::string cases[] = {
        "",
        "1234567",
        kBare + Chunk("PWAD", "x", 0xFFFFFFFF) + Chunk("COMM", "c"),
        kBare + Chunk("COMM", "x", static_cast<uint32_t>(kBare.size())),
        // A damaged length reaching into the demo would cut it below its 42-byte header.
        kBare + Chunk("COMM", "x", 40),
        kBare + Chunk("IWAD", "i") + Chunk("COMM", "x", 35),
        // Only the first 8 bytes would be left as engine data: no demo is that short.
        Chunk("COMM", "") + Chunk("COMM", "x"),
        kBare.substr(0, 41),
        // Longer than any chunk holds: damaged, though the file is long enough.
        kBare + std::string(LMP_MAX_CHUNK_LENGTH + 1, 'c') +
            Chunk("COMM", "", LMP_MAX_CHUNK_LENGTH + 1),
    };
    for (const std::string& content : cases) {
        messages.messages.clear();
        const std::string path = Demo(content);
        EXPECT_FALSE(LMP_WriteExtraInfo(Record("e", "i", "p", "c"), path, messages.messages));
        // The whole walk has to be checked before the first change; a refusal after cutting would
        // already have lost data.
        EXPECT_EQ(Written(), content);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                        "Error: could not write extra info to file " + path + "."});
    }
}

// Many rewrites with random texts, tag-like bytes and NULs among them, never touch the demo.
TEST_F(ExtraInfoTest, RandomRewritesNeverChangeTheEngineData) {
    const std::string demo = test::BareDemo(300);
    const std::string path = Demo(demo + Chunk("COMM", "from another tool"));
    // A fixed seed repeats the same texts on each run with the same standard library, so a failing
    // round can be reached again.
    std::mt19937 random(20261222);
    const std::string pieces[] = {"EXEC", "IWAD", "PWAD", "COMM", std::string(4, '\0'), "\x80"};
    // Up to six parts, about half of them whole tags or other awkward pieces. Zero parts give an
    // empty text, so bare trailers occur too.
    auto text = [&] {
        std::string t;
        const int parts = std::uniform_int_distribution<int>(0, 6)(random);
        for (int i = 0; i < parts; ++i) {
            if (random() % 2)
                t += pieces[random() % std::size(pieces)];
            else
                t += static_cast<char>(random() % 256);
        }
        return t;
    };
    for (int round = 0; round < 500; ++round) {
        LmpInfo record;
        std::string chunks;
        // Pointers into this round's record, in the order the writer uses, so that `chunks` grows
        // into exactly the bytes expected.
        const std::pair<const char*, std::optional<std::string>*> fields[] = {
            {"EXEC", &record.exe},
            {"IWAD", &record.iwad},
            {"PWAD", &record.pwads},
            {"COMM", &record.comments},
        };
        for (const auto& [tag, field] : fields) {
            // About half the fields stay unset and must then be missing from the file.
            if (random() % 2) {
                *field = text();
                chunks += Chunk(tag, **field);
            }
        }
        // Each round writes over the result of the one before, so the first failure has to end the
        // test.
        ASSERT_TRUE(LMP_WriteExtraInfo(record, path, messages.messages)) << "round " << round;
        ASSERT_EQ(Written(), demo + chunks) << "round " << round;
        const std::optional<LmpInfo> back = LMP_ReadExtraInfo(path, messages.messages);
        ASSERT_TRUE(back);
        ExpectTexts(*back, record.exe, record.iwad, record.pwads, record.comments);
    }
    EXPECT_TRUE(messages.messages.empty());
}

// A sparse file: a small demo whose last chunk claims 2 GB of holes before it.
TEST_F(ExtraInfoTest, AChunkClaimingGigabytesIsDamagedWhateverTheFileSize) {
    const std::string path = Demo(test::BareDemo(8192));
    // Made as uintmax_t because shifting a plain int this far would not fit its range. The value,
    // 2147483648, still fits the 32-bit length of a trailer.
    const uintmax_t hole = uintmax_t{1} << 31;
    // Growing the file this way adds zeros without writing them, which takes hardly any space
    // where the file system supports holes.
    fs::resize_file(path, 8192 + hole);
    {
        // The block closes the stream, so the trailer is in the file before its size is taken.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        // The claimed length fits exactly: the chunk would start at byte 8192, right after the
        // demo. Only the limit on chunk length can refuse it.
        out << Chunk("COMM", "", static_cast<uint32_t>(hole));
    }
    const uintmax_t size = fs::file_size(path);

    const std::optional<LmpInfo> info = LMP_ReadExtraInfo(path, messages.messages);
    ASSERT_TRUE(info);
    ExpectTexts(*info, {}, {}, {}, {});
    EXPECT_FALSE(LMP_WriteExtraInfo(Record("e", {}, {}, {}), path, messages.messages));
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "File Error: Could not retrieve extra lmp info from " + path + ".",
                  "Error: could not write extra info to file " + path + "."}));

    // Nor does the launcher write a chunk it would not read back.
    std::ostringstream chunk;
    EXPECT_FALSE(LMP_WriteExtraChunk(
        chunk, LMP_TAG_COMM, std::string(LMP_MAX_CHUNK_LENGTH + 1, 'c'), messages.messages));
    // The length is checked before anything is written, so no part of the text is left in the
    // stream.
    EXPECT_EQ(chunk.str(), "");
}

// The writer writes only into a regular file: whatever was planted at the name is refused
// without waiting and stays as it was.
TEST_F(ExtraInfoTest, WriterRefusesLinksAndFifosAtTheName) {
    const std::string path = (scratch.path() / "tempdemo.lmp").string();
    const std::string target = (scratch.path() / "profile").string();
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* what;
    } cases[] = {
        {"link to a demo", [&] { fs::create_symlink(target, path); }, "a symbolic link"},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        // The target is a valid demo, so a writer that followed the link would succeed and change
        // it.
        test::WriteFile(target, kBare);
        // Removes the link itself or the FIFO left by the row before, not what a link leads to.
        fs::remove(path);
        c.plant();
        EXPECT_FALSE(LMP_WriteExtraInfo(Record("e", "i", "p", "c"), path, messages.messages));
        EXPECT_EQ(test::ReadFile(target), kBare);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"File Error: Unable to open " + path +
                                                             " for writing.\r\nIt is " + c.what +
                                                             ", not a regular file."});
    }
}

TEST_F(ExtraInfoTest, AShortWriteLeavesTheBareDemoAndSaysWhy) {
    const std::string path = Demo(kAllFour);
    // Makes writing fail part way, after the old chunks have been cut off.
    platform::FailFileWritesAfter(5);
    EXPECT_FALSE(LMP_WriteExtraInfo(Record("zarn-velmire", "zarn2.wad", "", "new"), path,
                                    messages.messages));
    // The setting outlives the call, so it has to be switched off before other files are written.
    platform::FailFileWritesAfter(std::nullopt);
    // Neither the old chunks nor a piece of the new ones is left; a partial chunk would read as
    // damage.
    EXPECT_EQ(Written(), kBare);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Error: could not write extra info to file " + path +
                                       ".\r\n" + std::strerror(ENOSPC)});
}

// Accepts `room` bytes, then every write fails.
class FullBuffer : public std::streambuf {
  public:
    explicit FullBuffer(size_t room) : room_(room) {}
    std::string taken;

  protected:
    int_type overflow(int_type c) override {
        // Called without a character, this is only a request to flush and has to report success.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        // Returning eof is what makes the ostream go bad, which the chunk writer has to notice.
        if (taken.size() == room_)
            return traits_type::eof();
        taken += traits_type::to_char_type(c);
        return c;
    }

  private:
    size_t room_;
};

TEST_F(ExtraInfoTest, ChunkWriterReportsWhichWriteFailed) {
    struct Case {
        size_t room;
        bool result;
        std::vector<std::string> messages;
    };
    // The text "abc" takes 3 bytes and the trailer 8. Room for 2 fails in the first write, the
    // text; room for 3 + 5 takes the text and fails inside the trailer.
    const Case cases[] = {
        {100, true, {}},
        {2, false, {"LMP_WriteExtraChunk 1 FAILED"}},
        {3 + 5, false, {"LMP_WriteExtraChunk 2 FAILED"}},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        FullBuffer buffer(c.room);
        std::ostream out(&buffer);
        EXPECT_EQ(LMP_WriteExtraChunk(out, LMP_TAG_IWAD, "abc", messages.messages), c.result);
        EXPECT_EQ(messages.Texts(), c.messages);
        // After a failure the buffer holds only part of a chunk, so its content is compared on
        // success alone.
        if (c.result) {
            EXPECT_EQ(buffer.taken, Chunk("IWAD", "abc"));
        }
    }
}

} // namespace
