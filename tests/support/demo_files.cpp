#include "support/demo_files.h"

namespace test {

std::string Chunk(const std::string& tag, const std::string& text) {
    return Chunk(tag, text, static_cast<uint32_t>(text.size()));
}

std::string Chunk(const std::string& tag, const std::string& text, uint32_t length) {
    std::string bytes = text + tag;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(length >> shift & 0xFF);
    return bytes;
}

std::string BareDemo(size_t size) {
    std::string demo(size < 42 ? 42 : size, '\0');
    const unsigned char header[] = {109, 2, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    demo.replace(0, sizeof header, reinterpret_cast<const char*>(header), sizeof header);
    for (size_t i = sizeof header; i + 1 < demo.size(); ++i)
        demo[i] = static_cast<char>('a' + i % 26);
    demo.back() = static_cast<char>(0x80);
    return demo;
}

} // namespace test
