/*
 * Reads a WAD's header, checks its lump count and directory offset against the file's size, then
 * walks the directory in blocks and collects the map markers. The path overload only opens and
 * measures the file; the format checks are in the stream overload. The signature test stands apart
 * and reads just four bytes.
 */
#include "launch/wad_directory.h"

#include "util/regular_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 16; // offset, size, eight name bytes
constexpr size_t kNameSize = 8;
constexpr size_t kEntriesPerRead = 4096;

// Goes through unsigned bytes so that a byte of 0x80 or more is not sign-extended into the others:
// 00 01 00 00 gives 256. A top byte of 0x80 or more gives a negative number, which ReadWadMaps
// refuses.
int32_t LittleEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                                uint32_t{b[3]} << 24);
}

// The name of a directory entry: up to its first NUL, in upper case as the engine looks it up.
std::string LumpName(const char* entry) {
    const char* name = entry + 8;
    // A name that uses all eight bytes has no NUL; the search then stops at the end of the field
    // and the length is 8.
    const size_t length = std::find(name, name + kNameSize, '\0') - name;
    std::string text(name, length);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool IsMapName(const std::string& name) {
    // Indexes without a check, so each use has to follow a test of the name's length.
    auto upper = [&](size_t i) { return std::toupper(static_cast<unsigned char>(name[i])); };
    if (name.size() == 4)
        return upper(0) == 'E' && IsDigit(name[1]) && upper(2) == 'M' && IsDigit(name[3]);
    return name.size() == 5 && upper(0) == 'M' && upper(1) == 'A' && upper(2) == 'P' &&
           IsDigit(name[3]) && IsDigit(name[4]);
}

std::optional<WadMaps> ReadWadMaps(std::istream& file, std::uint64_t size) {
    std::array<char, kHeaderSize> header{};
    if (size < kHeaderSize || !file.seekg(0) || !file.read(header.data(), kHeaderSize))
        return std::nullopt;
    const std::string magic(header.data(), 4);
    if (magic != "IWAD" && magic != "PWAD")
        return std::nullopt;
    const int32_t count = LittleEndian32(&header[4]);
    const int32_t offset = LittleEndian32(&header[8]);
    // The sign tests come first, as a negative value cast to unsigned would become huge. The sum
    // is made in 64 bits and cannot wrap: offset 12 with 2 entries ends at 12 + 32 = 44, so a size
    // of 44 passes and 43 is refused.
    if (count < 0 || offset < 0 || count > kMaxWadLumps ||
        static_cast<uint64_t>(offset) + static_cast<uint64_t>(count) * kEntrySize > size)
        return std::nullopt;

    WadMaps result{magic == "IWAD" ? WadKind::Iwad : WadKind::Pwad, {}};
    // A WAD without lumps is still valid: it gives its kind and an empty list, not nullopt.
    if (count == 0)
        return result;
    if (!file.seekg(offset))
        return std::nullopt;
    // A marker is a map when the lump right after it holds the map's things.
    std::string previous;
    std::vector<char> block;
    for (size_t left = static_cast<size_t>(count); left > 0;) {
        // 5000 entries are read as 4096 and then 904, so the buffer stays at 64 KiB at most.
        const size_t entries = std::min(left, kEntriesPerRead);
        block.resize(entries * kEntrySize);
        if (!file.read(block.data(), static_cast<std::streamsize>(block.size())))
            return std::nullopt;
        for (size_t i = 0; i < entries; ++i) {
            std::string name = LumpName(&block[i * kEntrySize]);
            if ((name == "THINGS" || name == "TEXTMAP") && IsMapName(previous))
                result.maps.push_back(previous);
            // Kept from one block to the next, so a marker that ends a block is still paired with
            // the THINGS that opens the following one.
            previous = std::move(name);
        }
        left -= entries;
    }
    return result;
}

std::optional<WadMaps> ReadWadMaps(const std::string& path) {
    std::ifstream file = OpenRegularFile(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || !file.is_open())
        return std::nullopt;
    return ReadWadMaps(file, size);
}

bool HasIwadSignature(const std::string& path) {
    std::ifstream file = OpenRegularFile(path);
    std::array<char, 4> magic{};
    // A file that did not open or has fewer than four bytes fails the read and gives false.
    return file.read(magic.data(), magic.size()) && std::string(magic.data(), 4) == "IWAD";
}
