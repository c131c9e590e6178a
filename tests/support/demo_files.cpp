/*
 * Builds demo contents as strings in memory and writes no file, so a test can join a bare demo
 * with chunks or a footer as it needs. Numbers pass through LittleEndian, which gives the same
 * bytes on any host.
 */
#include "support/demo_files.h"

namespace test {

namespace {

std::string LittleEndian(uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
    return bytes;
}

} // namespace

std::string Chunk(const std::string& tag, const std::string& text) {
    return Chunk(tag, text, static_cast<uint32_t>(text.size()));
}

// The length is written as given and never compared with the text, so a test can make a chunk
// whose length is untrue.
std::string Chunk(const std::string& tag, const std::string& text, uint32_t length) {
    return text + tag + LittleEndian(length);
}

std::string BareDemo(size_t size) {
    std::string demo(size < 42 ? 42 : size, '\0');
    const unsigned char header[] = {109, 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    demo.replace(0, sizeof header, reinterpret_cast<const char*>(header), sizeof header);
    // Filler starts at index 13 with 'n' (13 % 26 is 13) and stops short of the last byte, which
    // the end marker takes.
    for (size_t i = sizeof header; i + 1 < demo.size(); ++i)
        demo[i] = static_cast<char>('a' + i % 26);
    demo.back() = static_cast<char>(0x80);
    return demo;
}

std::string Footer(const std::vector<FooterLump>& lumps, std::optional<uint32_t> count,
                   std::optional<uint32_t> directory) {
    std::string data;
    std::string entries;
    for (const FooterLump& lump : lumps) {
        // Offsets count from the footer's own start, past its 12-byte header: lumps of 5 and 3
        // bytes begin at 12 and 17, and the directory at 20.
        const uint32_t offset = lump.name.empty() ? 0 : static_cast<uint32_t>(12 + data.size());
        entries += LittleEndian(offset) + LittleEndian(static_cast<uint32_t>(lump.data.size()));
        std::string name = lump.name;
        name.resize(8, '\0');
        entries += name;
        data += lump.data;
    }
    return "PWAD" + LittleEndian(count.value_or(static_cast<uint32_t>(lumps.size()))) +
           LittleEndian(directory.value_or(static_cast<uint32_t>(12 + data.size()))) + data +
           entries;
}

} // namespace test
