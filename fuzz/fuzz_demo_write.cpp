// The chunk writer on any file: it either leaves the file as it was, or keeps the engine's data
// (at least the 42-byte header) byte for byte and follows it with exactly the record's chunks,
// which read back as written.
//
// Input: byte 0 says which texts the record holds (bits 0-3), bytes 1-4 their lengths (mod 32),
// taken from the bytes after them; the rest of the input is the demo file.
#include "demos/extra_info.h"
#include "fuzz_support.h"
#include "support/demo_files.h"
#include "support/test_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t at = 5;
    LmpInfo record;
    std::optional<std::string>* fields[] = {&record.exe, &record.iwad, &record.pwads,
                                            &record.comments};
    for (int i = 0; i < 4; ++i) {
        const size_t length = std::min<size_t>(data[1 + i] % 32, size - at);
        if (data[0] >> i & 1)
            *fields[i] = input.substr(at, length);
        at += length;
    }
    const std::string before = input.substr(at);

    const std::string& path = fuzz::ScratchFile();
    test::WriteFile(path, before);
    platform::Messages messages;
    if (!LMP_WriteExtraInfo(record, path, messages)) {
        if (test::ReadFile(path) != before)
            __builtin_trap();
        return 0;
    }
    std::string chunks;
    const char* tags[] = {"EXEC", "IWAD", "PWAD", "COMM"};
    for (int i = 0; i < 4; ++i) {
        if (*fields[i])
            chunks += test::Chunk(tags[i], **fields[i]);
    }
    const std::string after = test::ReadFile(path);
    // The demo's 42-byte header is never cut.
    if (after.size() < chunks.size() || after.size() - chunks.size() > before.size() ||
        after.size() - chunks.size() < 42)
        __builtin_trap();
    const size_t kept = after.size() - chunks.size();
    if (after.compare(0, kept, before, 0, kept) != 0 || after.compare(kept, chunks.size(), chunks))
        __builtin_trap();

    // The chunks read back as written, and a second write changes nothing.
    std::istringstream written(after);
    const LmpInfo back = LMP_ReadExtraInfo(written, messages);
    if (back.exe != record.exe || back.iwad != record.iwad || back.pwads != record.pwads ||
        back.comments != record.comments)
        __builtin_trap();
    if (!LMP_WriteExtraInfo(record, path, messages) || test::ReadFile(path) != after)
        __builtin_trap();
    return 0;
}
