/*
 * Turns a demo file into a few lines of text. BuildDemoSummary reads the fixed 42 bytes at the
 * start, then passes the same open stream on for the extra information and a possible footer.
 * Decode sorts the bytes into a DemoHeader, and SummaryText writes header, extra information and
 * footer in that order. Every piece goes through one append function, which AppendFooter borrows,
 * so a single limit covers the whole text. A failure to open the file or read its header ends the
 * work with a message and no summary.
 */
#include "demos/demo_summary.h"

#include "demos/extra_info.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/regular_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>

namespace {

constexpr size_t kHeaderSize = 42;
using Header = std::array<unsigned char, kHeaderSize>;

// The summary holds 4095 characters; a piece is formatted into at most 1023 (Format's cut). So an
// over-long chunk text is cut at the end of its own piece, and whatever passes the total is cut
// at the end of the summary.
constexpr size_t kSummaryLimit = 4095;

struct DemoHeader {
    int version = 0; // major * 100 + minor; 0 for the old layout, which has none
    int skill = 0;
    int episode = 0;
    int map = 0;
    bool respawn = false;
    bool fast = false;
    bool noMonsters = false;
    int timer = 0;
    int players = 0;
};

// Reads a header byte as a number from -128 to 127: 0xFF gives -1, which the skill line then shows
// as 0.
int Signed(unsigned char byte) {
    return static_cast<signed char>(byte);
}

int CountPlayers(const Header& bytes, size_t first, size_t count) {
    return static_cast<int>(std::count_if(bytes.begin() + first, bytes.begin() + first + count,
                                          [](unsigned char slot) { return slot != 0; }));
}

DemoHeader Decode(const Header& bytes) {
    DemoHeader header;
    // A first byte of 0 to 4 is taken as the skill of the old layout, not as a version. Episode,
    // map and four player slots follow at bytes 1, 2 and 3 to 6; the other fields keep their
    // zeros.
    if (bytes[0] <= 4) {
        header.skill = Signed(bytes[0]);
        header.episode = Signed(bytes[1]);
        header.map = Signed(bytes[2]);
        header.players = CountPlayers(bytes, 3, 4);
        return header;
    }
    header.version = bytes[0];
    header.skill = Signed(bytes[1]);
    header.episode = Signed(bytes[2]);
    header.map = Signed(bytes[3]);
    header.respawn = bytes[5] != 0;
    header.fast = bytes[6] != 0;
    header.noMonsters = bytes[7] != 0;
    // Up to version 109, four player slots start at byte 9. Later versions have the timer there
    // and the slots one byte further on: 8 up to version 112, else 32, which fill bytes 10 to 41
    // and so end exactly with the header. A larger count would read past the array.
    if (header.version <= 109) {
        header.players = CountPlayers(bytes, 9, 4);
    } else {
        header.timer = Signed(bytes[9]);
        header.players = CountPlayers(bytes, 10, header.version <= 112 ? 8 : 32);
    }
    return header;
}

// Another engine's footer: the engine and what its command line names, each on a line of its own.
void AppendFooter(std::string& text, const DemoFooter& footer,
                  const std::function<void(const std::string&)>& append) {
    // The text so far may stop in mid-line, as after the IWAD piece. The player line and the
    // comments piece normally end their own line, and then no blank line is added.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") != 0)
        append("\r\n");
    if (footer.portname)
        append(
            Format(platform::Translate("DemoSummary", "ENGINE: %s\r\n"), footer.portname->c_str()));
    if (!footer.cmdline)
        return;
    const FooterCommandLine line = ParseFooterCommandLine(*footer.cmdline);
    const auto names = [&](const char* label, const std::vector<std::string>& list) {
        if (!list.empty())
            append(Format(label, JoinCommandLineNames(list).c_str()));
    };
    // The single name goes in as a list of one, so that a blank in it is quoted as in the other
    // lists.
    if (line.iwad)
        names(platform::Translate("DemoSummary", "ENGINE IWAD: %s\r\n"), {*line.iwad});
    names(platform::Translate("DemoSummary", "ENGINE PWADS: %s\r\n"), line.files);
    names(platform::Translate("DemoSummary", "ENGINE DEH: %s\r\n"), line.patches);
    if (!line.others.empty()) {
        std::string options;
        for (const std::string& option : line.others)
            options += (options.empty() ? "" : " ") + option;
        append(
            Format(platform::Translate("DemoSummary", "ENGINE OPTIONS: %s\r\n"), options.c_str()));
    }
}

std::string SummaryText(const DemoHeader& header, const LmpInfo& info,
                        const std::optional<DemoFooter>& footer) {
    std::string text;
    // The room left is worked out anew for each piece: with 4000 characters in the text, a piece
    // of 200 gives its first 95. The std::min keeps the unsigned subtraction from wrapping round,
    // which would lift the limit.
    auto append = [&text](const std::string& piece) {
        text.append(piece, 0, kSummaryLimit - std::min(text.size(), kSummaryLimit));
    };

    if (header.version != 0) {
        // Version 109 gives 1 and 9. Minors 4 to 6 are marked beta, and 106 gets both additions:
        // "1.6 beta or v1.666".
        const int minor = header.version % 100;
        append(Format(platform::Translate("DemoSummary", "DEMO VERSION %d.%d"),
                      header.version / 100, minor));
        if (minor >= 4 && minor <= 6)
            append(platform::Translate("DemoSummary", " beta"));
        if (minor == 6)
            append(platform::Translate("DemoSummary", " or v1.666"));
        append("\r\n");
    } else {
        append(platform::Translate("DemoSummary", "Zarn1 until v1.2\r\n"));
    }
    // The skill is stored from 0 and shown from 1; the episode is left out unless it is above 1.
    append(Format(platform::Translate("DemoSummary", "SKILL %d  "), header.skill + 1));
    if (header.episode > 1)
        append(Format(platform::Translate("DemoSummary", "EPISODE %d  "), header.episode));
    append(Format(platform::Translate("DemoSummary", "MAP %d\r\n"), header.map));
    if (header.version != 0) {
        if (header.respawn)
            append("+RESPAWNMONSTERS\r\n");
        if (header.fast)
            append("+FASTMONSTERS\r\n");
        if (header.noMonsters)
            append("+NOMONSTERS\r\n");
        if (header.timer != 0)
            append(Format(platform::Translate("DemoSummary", "LEVELTIMER %d  "), header.timer));
    }
    append(Format(platform::Translate("DemoSummary", "%d PLAYER(S)\r\n"), header.players));

    // The line breaks belong to the pieces: EXE and IWAD share a line, while PWADS and COMMENTS
    // start with a break of their own, so any of them can be absent.
    if (info.exe)
        append(Format(platform::Translate("DemoSummary", "EXE: %s  "), info.exe->c_str()));
    if (info.iwad)
        append(Format(platform::Translate("DemoSummary", "IWAD: %s"), info.iwad->c_str()));
    if (info.pwads)
        append(Format(platform::Translate("DemoSummary", "\r\nPWADS: %s"), info.pwads->c_str()));
    if (info.comments)
        append(Format(platform::Translate("DemoSummary", "\r\nCOMMENTS: %s\r\n"),
                      info.comments->c_str()));
    if (footer)
        AppendFooter(text, *footer, append);
    return text;
}

} // namespace

std::optional<std::string> BuildDemoSummary(const std::string& path, platform::Messages& messages) {
    std::ifstream file = OpenRegularFile(path);
    if (!file.is_open()) {
        messages.push_back(ErrorMessage(
            platform::Translate("Messages", "File Error: Unable to open %s."), path.c_str()));
        return std::nullopt;
    }
    Header bytes;
    // Fewer than 42 bytes count as a failed read, so Decode never gets a partly filled header.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), kHeaderSize)) {
        messages.push_back(ErrorMessage(
            platform::Translate("Messages", "File Error: Unable to read from %s."), path.c_str()));
        return std::nullopt;
    }
    std::optional<DemoFooter> footer;
    const LmpInfo info = LMP_ReadExtraInfo(file, footer, messages);
    return SummaryText(Decode(bytes), info, footer);
}
