// Demo file fixtures: engine data and extra-info chunks built byte by byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

// One chunk as it sits in the file: the text, the tag's four letters, the length (little-endian).
std::string Chunk(const std::string& tag, const std::string& text);
std::string Chunk(const std::string& tag, const std::string& text, uint32_t length);

// A versioned demo of `size` bytes (at least 42): header for version 109, skill 3, map 1, one
// player, then tics, ending with the engine's end marker 0x80, so that its last 8 bytes carry no
// chunk tag.
std::string BareDemo(size_t size = 64);

// One lump of another engine's demo footer; an empty name makes a separator entry.
struct FooterLump {
    std::string name;
    std::string data;
};

// A footer as such engines append it after the end marker: "PWAD", the lump count, the
// directory's offset, the lumps' data, the directory. The count and offset are the true ones
// unless given.
std::string Footer(const std::vector<FooterLump>& lumps, std::optional<uint32_t> count = {},
                   std::optional<uint32_t> directory = {});

} // namespace test
