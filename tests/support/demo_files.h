// Demo file fixtures: engine data and extra-info chunks built byte by byte.
#pragma once

#include <cstdint>
#include <string>

namespace test {

// One chunk as it sits in the file: the text, the tag's four letters, the length (little-endian).
std::string Chunk(const std::string& tag, const std::string& text);
std::string Chunk(const std::string& tag, const std::string& text, uint32_t length);

// A versioned demo of `size` bytes (at least 42): header for version 109, skill 3, map 1, one
// player, then tics, ending with the engine's end marker 0x80, so that its last 8 bytes carry no
// chunk tag.
std::string BareDemo(size_t size = 64);

} // namespace test
