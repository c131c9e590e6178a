#include "demos/extra_info.h"

#include "demos/demo_footer.h"
#include "platform/safe_files.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/regular_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr int64_t kTrailerSize = 8;
// The engine's demo header, which the summary reads: chunks never reach into it.
constexpr int64_t kDemoHeaderSize = 42;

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

bool ReadAt(const platform::UpdateFile& file, int64_t offset, char* into, int64_t count) {
    return file.ReadAt(offset, into, static_cast<size_t>(count));
}

// The trailer that ends at `end`, and whether the 16 bytes there could be the last directory
// entry of another engine's footer instead: one read of both.
struct TrailerEnd {
    Trailer trailer;
    bool mayEndFooter;
};

// `file` is a std::istream or a platform::UpdateFile.
template <typename File> std::optional<TrailerEnd> ReadTrailerEndingAt(File& file, int64_t end) {
    constexpr int64_t kEntrySize = 16;
    std::array<unsigned char, kEntrySize> bytes;
    const int64_t count = end >= kEntrySize ? kEntrySize : kTrailerSize;
    if (end < kTrailerSize ||
        !ReadAt(file, end - count, reinterpret_cast<char*>(bytes.data()), count))
        return std::nullopt;
    const unsigned char* trailer = bytes.data() + count - kTrailerSize;
    return TrailerEnd{{LittleEndian32(trailer), LittleEndian32(trailer + 4)},
                      count == kEntrySize && MayEndDemoFooter(std::string_view(
                                                 reinterpret_cast<const char*>(bytes.data()), 16))};
}

// Another engine's footer ending at `end`: read from the tail before it.
template <typename File> std::optional<DemoFooter> FooterEndingAt(File& file, int64_t end) {
    const int64_t tailSize = std::min<int64_t>(end, kMaxDemoFooterSize);
    std::string tail(static_cast<size_t>(tailSize), '\0');
    if (!ReadAt(file, end - tailSize, tail.data(), tailSize))
        return std::nullopt;
    return ParseDemoFooter(tail);
}

// Our chunks, walked back from the end of the file, where the demo's own data ends and the
// footer that ends there. A footer's last entry may look like one of our trailers: where a
// footer ends, the chunks end.
struct ChunkWalk {
    LmpInfo info;         // the texts read, last chunk first
    int64_t demoEnd = -1; // -1: a damaged chunk ended the walk, the end is not known
    std::optional<DemoFooter> footer;
};

ChunkWalk WalkChunks(std::istream& file) {
    ChunkWalk walk;
    const std::optional<int64_t> size = SizeOf(file);
    if (!size)
        return walk;
    // Every step goes strictly backwards, so the walk ends.
    int64_t end = *size;
    for (;;) {
        const std::optional<TrailerEnd> last = ReadTrailerEndingAt(file, end);
        if (!last)
            return walk;
        if (last->mayEndFooter)
            walk.footer = FooterEndingAt(file, end);
        std::optional<std::string>* field = FieldOf(walk.info, last->trailer.tag);
        if (field == nullptr || walk.footer) {
            walk.demoEnd = end;
            return walk;
        }
        // A length reaching before the start of the file, or longer than any chunk holds, is
        // refused before anything is allocated.
        const uint32_t length = last->trailer.length;
        const int64_t textAt = end - kTrailerSize - length;
        if (textAt < 0 || length > LMP_MAX_CHUNK_LENGTH)
            return walk;
        std::string text(length, '\0');
        if (!ReadAt(file, textAt, text.data(), length))
            return walk;
        *field = std::move(text);
        end = textAt;
    }
}

ChunkWalk ReadChunks(std::istream& file, const std::string& name, platform::Messages& messages) {
    ChunkWalk walk = WalkChunks(file);
    if (walk.demoEnd < 0)
        messages.push_back(
            ErrorMessage(platform::Translate(
                             "Messages", "File Error: Could not retrieve extra lmp info from %s."),
                         name.c_str()));
    return walk;
}

} // namespace

std::optional<LmpInfo> LMP_ReadExtraInfo(const std::string& path, platform::Messages& messages) {
    std::optional<DemoFooter> unused;
    return LMP_ReadExtraInfo(path, unused, messages);
}

std::optional<LmpInfo> LMP_ReadExtraInfo(const std::string& path, std::optional<DemoFooter>& footer,
                                         platform::Messages& messages) {
    std::ifstream file = OpenRegularFile(path);
    if (!file.is_open()) {
        messages.push_back(ErrorMessage(
            platform::Translate("Messages", "File Error: Unable to open %s for reading."),
            path.c_str()));
        return std::nullopt;
    }
    ChunkWalk walk = ReadChunks(file, path, messages);
    footer = std::move(walk.footer);
    return std::move(walk.info);
}

LmpInfo LMP_ReadExtraInfo(std::istream& file, platform::Messages& messages) {
    std::optional<DemoFooter> unused;
    return LMP_ReadExtraInfo(file, unused, messages);
}

LmpInfo LMP_ReadExtraInfo(std::istream& file, std::optional<DemoFooter>& footer,
                          platform::Messages& messages) {
    ChunkWalk walk = ReadChunks(file, platform::Translate("Messages", "demo file"), messages);
    footer = std::move(walk.footer);
    return std::move(walk.info);
}

std::optional<DemoFooter> LMP_ReadFooter(std::istream& file) {
    return WalkChunks(file).footer;
}

std::optional<DemoFooter> LMP_ReadFooter(const std::string& path) {
    std::ifstream file = OpenRegularFile(path);
    if (!file.is_open())
        return std::nullopt;
    return LMP_ReadFooter(file);
}

bool LMP_WriteExtraInfo(const LmpInfo& info, const std::string& path,
                        platform::Messages& messages) {
    platform::UpdateFile file;
    if (const platform::FileOutcome opened = file.Open(path); !opened) {
        if (opened.status == platform::FileOutcome::kRefused)
            messages.push_back(ErrorMessage(
                platform::Translate("Messages", "File Error: Unable to open %s for writing.\r\n%s"),
                path.c_str(), opened.reason.c_str()));
        else
            messages.push_back(ErrorMessage(
                platform::Translate("Messages", "File Error: Unable to open %s for writing."),
                path.c_str()));
        return false;
    }
    auto fail = [&] {
        messages.push_back(ErrorMessage(
            platform::Translate("Messages", "Error: could not write extra info to file %s."),
            path.c_str()));
        return false;
    };

    // Step back over our chunks to the last trailer-sized piece of the engine's data. The 8 bytes
    // at offset 0 are never taken for a trailer.
    const std::optional<int64_t> size = file.Size();
    if (!size)
        return fail();
    int64_t trailerAt = *size - kTrailerSize;
    while (trailerAt > 0) {
        const int64_t end = trailerAt + kTrailerSize;
        const std::optional<TrailerEnd> last = ReadTrailerEndingAt(file, end);
        if (!last) {
            messages.push_back(ErrorMessage(platform::Translate("Messages", "shit happens 1")));
            return fail();
        }
        if (!IsChunkTag(last->trailer.tag) || (last->mayEndFooter && FooterEndingAt(file, end)))
            break;
        if (last->trailer.length > LMP_MAX_CHUNK_LENGTH)
            return fail(); // a damaged chunk: where the demo ends is not known
        trailerAt -= static_cast<int64_t>(last->trailer.length) + kTrailerSize;
    }
    // A walk ending before the start, or inside the header: a damaged length reaches into the
    // demo, and the file stays as it is.
    const int64_t demoEnd = trailerAt + kTrailerSize;
    if (demoEnd < kDemoHeaderSize)
        return fail();

    // The chunks are put together first, so that a text that cannot be written changes nothing.
    std::ostringstream chunks;
    for (const ChunkField& chunk : kChunkFields) {
        const std::optional<std::string>& text = info.*chunk.field;
        if (text && !LMP_WriteExtraChunk(chunks, chunk.tag, *text, messages))
            return fail();
    }
    if (!file.Truncate(demoEnd)) {
        messages.push_back(ErrorMessage(platform::Translate("Messages", "shit happens 2")));
        return fail();
    }
    if (!file.Append(chunks.str()) || !file.Close()) {
        const int code = errno;
        file.Truncate(demoEnd); // no piece of a chunk is left behind: the demo stays, bare
        messages.push_back(ErrorMessage(
            platform::Translate("Messages", "Error: could not write extra info to file %s.\r\n%s"),
            path.c_str(), std::strerror(code)));
        return false;
    }
    return true;
}

bool LMP_WriteExtraChunk(std::ostream& file, uint32_t tag, const std::string& text,
                         platform::Messages& messages) {
    // Each piece is flushed so that a failed write is noticed here, not lost in a buffer.
    if (text.size() > LMP_MAX_CHUNK_LENGTH ||
        !file.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) {
        messages.push_back(
            ErrorMessage(platform::Translate("Messages", "LMP_WriteExtraChunk 1 FAILED")));
        return false;
    }
    const std::array<char, 4> tagBytes = LittleEndianBytes(tag);
    const std::array<char, 4> lengthBytes = LittleEndianBytes(static_cast<uint32_t>(text.size()));
    if (!file.write(tagBytes.data(), 4).write(lengthBytes.data(), 4).flush()) {
        messages.push_back(
            ErrorMessage(platform::Translate("Messages", "LMP_WriteExtraChunk 2 FAILED")));
        return false;
    }
    return true;
}
