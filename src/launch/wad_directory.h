// The lump directory of a WAD file, the engine's data format for game data and add-ons: which
// maps the file holds. Only the 12-byte header and the directory are read, so a file's size
// costs nothing; a damaged or hostile file is refused without reading past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

enum class WadKind { Iwad, Pwad };

struct WadMaps {
    WadKind kind;
    // Map markers followed by their THINGS (or TEXTMAP) lump, upper case, in directory order.
    std::vector<std::string> maps;
};

// More lumps than this is no real file: it is refused rather than read.
inline constexpr int32_t kMaxWadLumps = 1 << 20;

// The maps of a WAD file of `size` bytes read from `file`; none when it is no WAD file (no
// "IWAD" or "PWAD" first), or its lump count or directory offset is negative, the count is past
// kMaxWadLumps, or the directory does not lie wholly within the file.
std::optional<WadMaps> ReadWadMaps(std::istream& file, std::uint64_t size);
// The same for the file at `path`; none also when it cannot be opened or is no regular file.
std::optional<WadMaps> ReadWadMaps(const std::string& path);

// True when the file at `path` begins with the four bytes "IWAD".
bool HasIwadSignature(const std::string& path);

// A map marker's name: ExMy (one digit each) or MAPxx (two digits), any letter case.
bool IsMapName(const std::string& name);
