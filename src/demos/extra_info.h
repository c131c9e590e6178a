// The launcher's extra-info chunks at the end of a demo file. Each chunk is its text, then a
// trailer of a four-letter tag and the text's length (both little-endian 32-bit). The chunks sit
// back to back behind the engine's data; walking back from the end, the first trailer without a
// known tag is the last 8 bytes of the engine's data. Chunks follow another engine's footer, if
// the demo has one: the walk also ends where a footer ends.
#pragma once

#include "demos/demo_footer.h"
#include "launch/lmp_info.h"
#include "platform/message_box.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

inline constexpr uint32_t LMP_TAG_EXEC = 0x43455845; // "EXEC"
inline constexpr uint32_t LMP_TAG_IWAD = 0x44415749; // "IWAD"
inline constexpr uint32_t LMP_TAG_PWAD = 0x44415750; // "PWAD"
inline constexpr uint32_t LMP_TAG_COMM = 0x4D4D4F43; // "COMM"

// The longest text a chunk may hold. The dialogs' fields take far less; a longer length is a
// damaged chunk, so that no demo file can make the launcher allocate more than this per chunk,
// whatever its (possibly sparse) size.
inline constexpr uint32_t LMP_MAX_CHUNK_LENGTH = 64 * 1024;

// Reads the chunks of the demo at `path`. None only when the file cannot be opened; otherwise the
// texts that could be read (a damaged chunk, one reaching before the start of the file or longer
// than LMP_MAX_CHUNK_LENGTH, ends the walk with a message). The messages for the user are added to
// `messages`, here and below.
std::optional<LmpInfo> LMP_ReadExtraInfo(const std::string& path, platform::Messages& messages);

// The same on a file the caller holds open for reading: seeks in it as needed, leaves it open,
// and names it "demo file" in messages.
LmpInfo LMP_ReadExtraInfo(std::istream& file, platform::Messages& messages);

// Another engine's footer ending where the demo's data ends, our chunks set aside; none when
// there is none, it is damaged, or the file cannot be read. Shows nothing. Reads the chunk
// trailers and at most kMaxDemoFooterSize bytes before them, whatever the demo's size.
std::optional<DemoFooter> LMP_ReadFooter(std::istream& file);
std::optional<DemoFooter> LMP_ReadFooter(const std::string& path);

// LMP_ReadExtraInfo, with the footer found on the same walk into `footer`.
std::optional<LmpInfo> LMP_ReadExtraInfo(const std::string& path, std::optional<DemoFooter>& footer,
                                         platform::Messages& messages);
LmpInfo LMP_ReadExtraInfo(std::istream& file, std::optional<DemoFooter>& footer,
                          platform::Messages& messages);

// Replaces all chunks of the existing demo at `path` by chunks for the texts present in `info`,
// in the order EXEC, IWAD, PWAD, COMM. Only a regular file is written: the file is never created,
// a link at `path` is not followed, and a FIFO or device there is refused without waiting. The
// engine's data is never touched: a damaged chunk, or a walk that would end inside the demo's
// 42-byte header, fails before anything is truncated. False on failure (with its messages).
bool LMP_WriteExtraInfo(const LmpInfo& info, const std::string& path, platform::Messages& messages);

// Appends one chunk at the stream's current position; a text longer than LMP_MAX_CHUNK_LENGTH is
// refused. False on failure (with its message).
bool LMP_WriteExtraChunk(std::ostream& file, uint32_t tag, const std::string& text,
                         platform::Messages& messages);
