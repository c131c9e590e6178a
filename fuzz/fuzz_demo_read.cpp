// Demo files come from other people: the chunk reader takes any bytes without a crash, a hang,
// a text larger than the file or one longer than a chunk may hold.
#include "demos/extra_info.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    platform::Messages messages;
    const LmpInfo info = LMP_ReadExtraInfo(file, messages);
    size_t total = 0;
    for (const auto* text : {&info.exe, &info.iwad, &info.pwads, &info.comments}) {
        if (*text && (*text)->size() > LMP_MAX_CHUNK_LENGTH)
            __builtin_trap();
        total += *text ? (*text)->size() + 8 : 0;
    }
    // Each text read is a chunk of its own inside the file.
    if (total > size)
        __builtin_trap();
    return 0;
}
