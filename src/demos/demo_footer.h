// The small WAD some engines append to a demo right after its end marker (0x80): a 12-byte
// header ("PWAD", the lump count, the directory's offset), the lumps, and 16-byte directory
// entries (offset, size, an 8-byte name padded with NULs); offsets count from the "PWAD". Its
// text lumps say which engine recorded the demo and with which command line. It is outside
// input: read with care, never rewritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The largest footer looked for, its end marker included; nothing further from the demo's end is
// read, however large the demo.
inline constexpr size_t kMaxDemoFooterSize = 64 * 1024;

struct DemoFooter {
    std::optional<std::string> portname; // the engine's name and version
    std::optional<std::string> cmdline;  // the options it was started with
    std::optional<std::string> version;
    std::optional<std::string> features;
    std::optional<std::string> mlook;
    std::optional<std::string> comment;
    bool operator==(const DemoFooter&) const = default;
};

// The footer that ends exactly at the end of `tail`, which holds the bytes before that end (at
// most kMaxDemoFooterSize are looked at). None when there is none or it is damaged in any way.
std::optional<DemoFooter> ParseDemoFooter(std::string_view tail);

// Whether the 16 bytes before an end may be a footer's last directory entry (true for every
// end a footer can have); a cheap test before the tail is read.
bool MayEndDemoFooter(std::string_view last16);

// A command line split as an engine splits its own: blanks separate, double quotes group and
// are dropped.
std::vector<std::string> SplitEngineCommandLine(std::string_view text);

// What a footer's command line names.
struct FooterCommandLine {
    std::optional<std::string> iwad;  // -iwad
    std::vector<std::string> files;   // -file
    std::vector<std::string> patches; // -deh
    std::vector<std::string> others;  // every other option, with its values, as one text each
    bool operator==(const FooterCommandLine&) const = default;
};
FooterCommandLine ParseFooterCommandLine(std::string_view text);

// The engine's name without its version: "Zarn Port 2.6.1" gives "Zarn Port".
std::string FooterEngineName(std::string_view portname);

// Names joined by blanks, one with a blank quoted, as a command line writes them.
std::string JoinCommandLineNames(const std::vector<std::string>& names);
