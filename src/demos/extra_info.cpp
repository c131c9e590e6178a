#include "demos/extra_info.h"

#include "util/messages.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

namespace {

constexpr int64_t kTrailerSize = 8;

struct Trailer {
    uint32_t tag;
    uint32_t length;
};

uint32_t LittleEndian32(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

std::array<char, 4> LittleEndianBytes(uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF),
            static_cast<char>(value >> 16 & 0xFF), static_cast<char>(value >> 24 & 0xFF)};
}

// Our chunks, in the order they are written: each tag and the field it fills.
struct ChunkField {
    uint32_t tag;
    std::optional<std::string> LmpInfo::*field;
};

constexpr ChunkField kChunkFields[] = {
    {LMP_TAG_EXEC, &LmpInfo::exe},
    {LMP_TAG_IWAD, &LmpInfo::iwad},
    {LMP_TAG_PWAD, &LmpInfo::pwads},
    {LMP_TAG_COMM, &LmpInfo::comments},
};

// The field a tag fills, or null for a tag that is not one of ours.
std::optional<std::string>* FieldOf(LmpInfo& info, uint32_t tag) {
    for (const ChunkField& chunk : kChunkFields) {
        if (chunk.tag == tag)
            return &(info.*chunk.field);
    }
    return nullptr;
}

bool IsChunkTag(uint32_t tag) {
    for (const ChunkField& chunk : kChunkFields) {
        if (chunk.tag == tag)
            return true;
    }
    return false;
}

std::optional<int64_t> SizeOf(std::istream& file) {
    file.clear();
    if (!file.seekg(0, std::ios::end))
        return std::nullopt;
    const std::streamoff size = file.tellg();
    return size < 0 ? std::nullopt : std::optional<int64_t>(size);
}

// Reads exactly `count` bytes at `offset`.
bool ReadAt(std::istream& file, int64_t offset, char* into, int64_t count) {
    file.clear();
    if (!file.seekg(offset))
        return false;
    file.read(into, count);
    return file.gcount() == count;
}

std::optional<Trailer> ReadTrailerAt(std::istream& file, int64_t offset) {
    std::array<unsigned char, kTrailerSize> bytes;
    if (offset < 0 || !ReadAt(file, offset, reinterpret_cast<char*>(bytes.data()), kTrailerSize))
        return std::nullopt;
    return Trailer{LittleEndian32(bytes.data()), LittleEndian32(bytes.data() + 4)};
}

LmpInfo ReadChunks(std::istream& file, const std::string& name) {
    LmpInfo info;
    auto retrieveError = [&] {
        ErrorBox("File Error: Could not retrieve extra lmp info from %s.", name.c_str());
        return info;
    };
    const std::optional<int64_t> size = SizeOf(file);
    if (!size)
        return retrieveError();
    // Every step goes strictly backwards, so the walk ends.
    int64_t trailerAt = *size - kTrailerSize;
    for (;;) {
        const std::optional<Trailer> trailer = ReadTrailerAt(file, trailerAt);
        if (!trailer)
            return retrieveError();
        std::optional<std::string>* field = FieldOf(info, trailer->tag);
        if (field == nullptr)
            return info;
        // A length reaching before the start of the file is refused before anything is
        // allocated, so no text is ever larger than the file.
        const int64_t textAt = trailerAt - trailer->length;
        if (textAt < 0)
            return retrieveError();
        std::string text(trailer->length, '\0');
        if (!ReadAt(file, textAt, text.data(), trailer->length))
            return retrieveError();
        *field = std::move(text);
        trailerAt = textAt - kTrailerSize;
    }
}

} // namespace

std::optional<LmpInfo> LMP_ReadExtraInfo(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        ErrorBox("File Error: Unable to open %s for reading.", path.c_str());
        return std::nullopt;
    }
    return ReadChunks(file, path);
}

LmpInfo LMP_ReadExtraInfo(std::istream& file) {
    return ReadChunks(file, "demo file");
}

int LMP_WriteExtraInfo(const LmpInfo& info, const std::string& path) {
    // in|out never creates the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open()) {
        ErrorBox("File Error: Unable to open %s for writing.", path.c_str());
        return 0;
    }
    auto fail = [&] {
        ErrorBox("Error: could not write extra info to file %s.", path.c_str());
        return 0;
    };

    // Step back over our chunks to the last trailer-sized piece of the engine's data. The 8 bytes
    // at offset 0 are never taken for a trailer.
    const std::optional<int64_t> size = SizeOf(file);
    if (!size)
        return fail();
    int64_t trailerAt = *size - kTrailerSize;
    while (trailerAt > 0) {
        const std::optional<Trailer> trailer = ReadTrailerAt(file, trailerAt);
        if (!trailer) {
            ErrorBox("shit happens 1");
            return fail();
        }
        if (!IsChunkTag(trailer->tag))
            break;
        trailerAt -= static_cast<int64_t>(trailer->length) + kTrailerSize;
    }
    // A length reaching before the start: the file stays as it is.
    if (trailerAt < 0)
        return fail();

    std::error_code error;
    std::filesystem::resize_file(path, static_cast<uintmax_t>(trailerAt + kTrailerSize), error);
    if (error) {
        ErrorBox("shit happens 2");
        return fail();
    }
    file.clear();
    if (!file.seekp(0, std::ios::end)) {
        ErrorBox("shit happens 3");
        return fail();
    }
    for (const ChunkField& chunk : kChunkFields) {
        const std::optional<std::string>& text = info.*chunk.field;
        if (text && !LMP_WriteExtraChunk(file, chunk.tag, *text))
            return fail();
    }
    file.close();
    return file.fail() ? fail() : 1;
}

int LMP_WriteExtraChunk(std::ostream& file, uint32_t tag, const std::string& text) {
    // Each piece is flushed so that a failed write is noticed here, not lost in a buffer.
    if (text.size() > std::numeric_limits<uint32_t>::max() ||
        !file.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) {
        ErrorBox("LMP_WriteExtraChunk 1 FAILED");
        return 0;
    }
    const std::array<char, 4> tagBytes = LittleEndianBytes(tag);
    const std::array<char, 4> lengthBytes = LittleEndianBytes(static_cast<uint32_t>(text.size()));
    if (!file.write(tagBytes.data(), 4).write(lengthBytes.data(), 4).flush()) {
        ErrorBox("LMP_WriteExtraChunk 2 FAILED");
        return 0;
    }
    return 1;
}
