// WAD file fixtures: a header and a lump directory built byte by byte, every lump empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

inline std::string LittleEndian32(uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// A directory entry: offset 12 (right after the header), size 0, the name padded with NULs.
inline std::string WadEntry(const std::string& name) {
    std::string padded = name.substr(0, 8);
    padded.resize(8, '\0');
    return LittleEndian32(12) + LittleEndian32(0) + padded;
}

// The 12-byte header: `magic` ("IWAD", "PWAD" or anything), the lump count and the directory's
// offset as given, so that a test can lie about them.
inline std::string WadHeader(const std::string& magic, uint32_t count, uint32_t offset) {
    return magic.substr(0, 4) + LittleEndian32(count) + LittleEndian32(offset);
}

// A whole file whose directory follows the header and names `lumps` in order.
inline std::string WadBytes(const std::string& magic, const std::vector<std::string>& lumps) {
    std::string bytes = WadHeader(magic, static_cast<uint32_t>(lumps.size()), 12);
    for (const std::string& lump : lumps)
        bytes += WadEntry(lump);
    return bytes;
}

// Each map as a marker followed by its THINGS lump.
inline std::vector<std::string> MapLumps(const std::vector<std::string>& maps) {
    std::vector<std::string> lumps;
    for (const std::string& map : maps) {
        lumps.push_back(map);
        lumps.push_back("THINGS");
    }
    return lumps;
}

// A file of `size` bytes whose directory (naming `lumps`) is its end; nothing is written in
// between, so that a large one is sparse.
inline void WriteSparseWad(const std::filesystem::path& path, const std::string& magic,
                           const std::vector<std::string>& lumps, uint64_t size) {
    const uint64_t offset = size - 16 * lumps.size();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << WadHeader(magic, static_cast<uint32_t>(lumps.size()), static_cast<uint32_t>(offset));
    }
    std::filesystem::resize_file(path, offset);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    for (const std::string& lump : lumps)
        out << WadEntry(lump);
}

} // namespace test
