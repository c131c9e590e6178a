// The demo summary on any file: a text that fits its 4095 characters, or none for a file too
// short for the header.
#include "demos/demo_summary.h"
#include "fuzz_support.h"
#include "support/test_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::ScratchFile();
    test::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    platform::Messages messages;
    const std::optional<std::string> summary = BuildDemoSummary(path, messages);
    if (summary.has_value() != (size >= 42) || (summary && summary->size() > 4095))
        __builtin_trap();
    return 0;
}
