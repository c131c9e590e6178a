/*
 * Checks how map names are taken from WAD files and how the results are ordered and combined. The
 * cases build small WADs as byte strings, which Read passes to the stream form of ReadWadMaps,
 * while the tests on disk use its path form and HasIwadSignature. A refused file comes back as an
 * empty optional, whereas a readable file without maps gives an empty list. The later tests cover
 * ordering, file name splitting and AddOnMaps, which needs all of these at once.
 */
#include "launch/response_file.h"
#include "launch/wad_directory.h"
#include "launch/wad_maps.h"
#include "support/test_support.h"
#include "support/wad_files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using test::MapLumps;
using test::WadBytes;
using test::WadEntry;
using test::WadHeader;
using Names = std::vector<std::string>;

std::optional<WadMaps> Read(const std::string& bytes) {
    // The size handed over is the true length, so a refusal comes from the bytes themselves and
    // not from a mismatch with the stream.
    std::istringstream file(bytes);
    return ReadWadMaps(file, bytes.size());
}

TEST(WadDirectory, MapsAreMarkersFollowedByTheirThings) {
    // A marker counts only when the lump right after it is THINGS or TEXTMAP: in MAP01, MAP02,
    // THINGS, MAP03 only MAP02 qualifies. The rejected names have too few digits, too many,
    // letters in place of digits, or a trailing character. Lower-case directory names match too,
    // and come back in upper case.
    const struct Case {
        const char* name;
        Names lumps;
        Names maps;
    } cases[] = {
        {"MAP form", {"MAP03", "THINGS", "LINEDEFS", "MAP07", "THINGS"}, {"MAP03", "MAP07"}},
        {"episodic form", {"E1M1", "THINGS", "E4M9", "THINGS"}, {"E1M1", "E4M9"}},
        {"TEXTMAP form", {"MAP05", "TEXTMAP", "ZNODES", "ENDMAP"}, {"MAP05"}},
        {"a marker without THINGS", {"MAP01", "MAP02", "THINGS", "MAP03"}, {"MAP02"}},
        {"THINGS with no marker before it", {"THINGS", "PLAYPAL", "THINGS"}, {}},
        {"names that are no map names",
         {"MAP1", "THINGS", "MAP001", "THINGS", "E1M10", "THINGS", "MAPAB", "THINGS", "EAMB",
          "THINGS", "MAP01X", "THINGS"},
         {}},
        {"letter case of the directory", {"map02", "things", "e2m3", "Things"}, {"MAP02", "E2M3"}},
        {"directory order, duplicates kept",
         {"MAP09", "THINGS", "MAP01", "THINGS", "MAP09", "THINGS"},
         {"MAP09", "MAP01", "MAP09"}},
        {"no lumps", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WadMaps> wad = Read(WadBytes("IWAD", c.lumps));
        // ASSERT leaves the test at once, so the optional is never dereferenced while empty.
        ASSERT_TRUE(wad);
        EXPECT_EQ(wad->kind, WadKind::Iwad);
        EXPECT_EQ(wad->maps, c.maps);
    }
    const std::optional<WadMaps> pwad = Read(WadBytes("PWAD", MapLumps({"MAP12"})));
    ASSERT_TRUE(pwad);
    EXPECT_EQ(pwad->kind, WadKind::Pwad);
    EXPECT_EQ(pwad->maps, Names{"MAP12"});
}

TEST(WadDirectory, DamagedOrHostileFilesAreRefused) {
    const std::string twoEntries = WadEntry("MAP01") + WadEntry("THINGS");
    // The header takes 12 bytes, so the directory starts at offset 12; two entries of 16 bytes
    // make 44 in all. A count of 3 would need 60 bytes, and an offset of 13 would end at 45.
    const std::string fine = WadHeader("IWAD", 2, 12) + twoEntries;
    // The unaltered bytes must be readable, or the refusals below would prove nothing about the
    // change each case makes.
    ASSERT_TRUE(Read(fine));
    const struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than the header", fine.substr(0, 11)},
        {"no WAD signature", WadHeader("WAD2", 2, 12) + twoEntries},
        {"lower-case signature", WadHeader("iwad", 2, 12) + twoEntries},
        {"count past the end", WadHeader("IWAD", 3, 12) + twoEntries},
        {"directory cut short", fine.substr(0, fine.size() - 1)},
        {"offset past the end", WadHeader("IWAD", 2, 13) + twoEntries},
        {"offset far past the end", WadHeader("IWAD", 0, 0x7FFFFFFF)},
        {"huge count", WadHeader("IWAD", 0x7FFFFFFF, 12) + twoEntries},
        {"negative count", WadHeader("IWAD", 0xFFFFFFFF, 12) + twoEntries},
        {"negative offset", WadHeader("IWAD", 2, 0xFFFFFFF0) + twoEntries},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Read(c.bytes)) << c.name;
}

TEST(WadDirectory, ACountPastTheLimitIsRefusedBeforeAnythingIsRead) {
    // The size claims room for the directory; the stream has none of it.
    for (const int32_t count : {kMaxWadLumps + 1, kMaxWadLumps}) {
        std::istringstream file(WadHeader("IWAD", static_cast<uint32_t>(count), 12));
        // A size of 2^40 bytes exceeds 16 times any int32_t count, so comparing the directory with
        // the size cannot be what refuses these. The stream ends after the header, so a count that
        // passes the limit still fails on reading.
        EXPECT_FALSE(ReadWadMaps(file, uint64_t{1} << 40)) << count;
    }
}

TEST(WadDirectory, FilesOnDisk) {
    test::ScratchDir scratch;
    const fs::path big = scratch.path() / "big game é.wad";
    test::WriteSparseWad(big, "IWAD", MapLumps({"MAP02"}), uint64_t{64} << 20);
    const std::optional<WadMaps> wad = ReadWadMaps(big.string());
    ASSERT_TRUE(wad);
    EXPECT_EQ(wad->maps, Names{"MAP02"});
    EXPECT_TRUE(HasIwadSignature(big.string()));

    test::WriteFile(scratch.path() / "add-on.wad", WadBytes("PWAD", MapLumps({"MAP01"})));
    test::WriteFile(scratch.path() / "short", "IWA");
    fs::create_directory(scratch.path() / "IWAD folder");
    // The add-on is a valid WAD but not an IWAD, so it belongs in this list and not in the next
    // one.
    for (const char* name : {"add-on.wad", "short", "IWAD folder", "missing.wad"})
        EXPECT_FALSE(HasIwadSignature((scratch.path() / name).string())) << name;
    for (const char* name : {"short", "IWAD folder", "missing.wad"})
        EXPECT_FALSE(ReadWadMaps((scratch.path() / name).string())) << name;
}

TEST(WadMaps, MapOrderIsEpisodeThenMapEachOnce) {
    // Episodic maps come before the MAP form, and the seven names shrink to five. The parentheses
    // around Names keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(InMapOrder({"MAP12", "E2M1", "MAP03", "E1M9", "MAP03", "E1M1", "E2M1"}),
              (Names{"E1M1", "E1M9", "E2M1", "MAP03", "MAP12"}));
    EXPECT_EQ(InMapOrder({}), Names{});
}

TEST(WadMaps, FileNamesAreSplitAsTheEngineSplitsArguments) {
    // Quotes group text without ending a name, so a"b c"d is the single name ab cd. An unclosed
    // quote runs to the end of the text.
    const std::pair<const char*, Names> cases[] = {
        {"a.wad b.deh", {"a.wad", "b.deh"}},
        {"  lead\tand  trail  ", {"lead", "and", "trail"}},
        {"\"my maps.wad\" x.wad", {"my maps.wad", "x.wad"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"never closed name", {"never closed name"}},
        {"\"\" a", {"a"}}, // an empty name names no file
        {"", {}},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(SplitFileNames(text), names) << text;
}

TEST(WadMaps, AddOnMapsFromNamesRelativeToTheGameFolderOrAbsolute) {
    test::ScratchDir scratch;
    const fs::path game = scratch.path() / "game folder";
    const fs::path elsewhere = scratch.path() / "élsewhere";
    fs::create_directories(game / "sub dir");
    fs::create_directories(elsewhere);
    test::WriteFile(game / "sub dir" / "über maps.wad",
                    WadBytes("PWAD", MapLumps({"MAP20", "MAP04"})));
    test::WriteFile(elsewhere / "e.wad", WadBytes("PWAD", MapLumps({"E1M2", "MAP04"})));
    test::WriteFile(game / "patch.deh", "Patch File for DeHackEd v3.0\n");
    const std::string text =
        "\"sub dir/über maps.wad\" patch.deh missing.wad " + (elsewhere / "e.wad").string();
    // The patch and the missing file add nothing and do not stop the later names. MAP04 occurs in
    // both WADs but is listed once, and E1M2 comes first although its file is named last.
    EXPECT_EQ(AddOnMaps(game.string() + "/", text), (Names{"E1M2", "MAP04", "MAP20"}));
    EXPECT_EQ(AddOnMaps(game.string() + "/", "e.wad"), Names{}); // not in the game folder
}

} // namespace
