/*
 * Checks how the footer of a demo is turned into playback information: which file names are
 * accepted from its command line, and when the footer is used at all.
 */
#include "demos/footer_playback.h"

#include <gtest/gtest.h>

namespace {

DemoFooter FooterWith(std::optional<std::string> portname, std::optional<std::string> cmdline) {
    DemoFooter footer;
    footer.portname = std::move(portname);
    footer.cmdline = std::move(cmdline);
    return footer;
}

TEST(FooterPlaybackTest, BareFileNamesOnly) {
    for (const char* name : {"a.wad", "B C.WAD", "Zoë.deh", "a-b+c@d.wad", "...wad"})
        EXPECT_TRUE(IsBareFileName(name)) << name;
    for (const char* name : {"", ".", "..", "maps/a.wad", "/abs.wad", "C:\\wads\\a.wad", "-file",
                             "+quit", "@zarnargs.tmp", "a\nb.wad", "a\rb", "tab\t.wad"})
        EXPECT_FALSE(IsBareFileName(name)) << name;
}

TEST(FooterPlaybackTest, TheFooterSpeaksOnlyForADemoWithoutChunks) {
    // The IWAD's path is cut down to its file name, but an added file with a path is refused and
    // listed. Names from `-file` and `-deh` join one list in their order, quoted again where they
    // hold a blank.
    const DemoFooter footer = FooterWith(
        "Zarn Port 2.6.1", R"(-iwad "C:\games\ZARN2.WAD" -file a.wad "b c.wad" maps/x.wad )"
                           R"(-deh p.deh -file @x.wad "line
break.wad" -skill 4 -record run)");
    LmpInfo expected;
    expected.exe = "Zarn Port";
    expected.iwad = "ZARN2.WAD";
    expected.pwads = R"(a.wad "b c.wad" p.deh)";
    expected.refusedFiles = {"maps/x.wad", "@x.wad", "line\nbreak.wad"};
    EXPECT_EQ(PlaybackInfo(LmpInfo{}, footer), expected);

    LmpInfo withChunks;
    // Even an empty comment makes the information differ from a blank one, and the footer is then
    // ignored.
    withChunks.comments = "";
    EXPECT_EQ(PlaybackInfo(withChunks, footer), withChunks);
    EXPECT_EQ(PlaybackInfo(LmpInfo{}, std::nullopt), LmpInfo{});

    LmpInfo nameOnly;
    nameOnly.exe = "zport";
    EXPECT_EQ(PlaybackInfo(LmpInfo{}, FooterWith("zport", std::nullopt)), nameOnly);
    EXPECT_EQ(PlaybackInfo(LmpInfo{}, FooterWith(std::nullopt, "-skill 4")), LmpInfo{});
}

} // namespace
