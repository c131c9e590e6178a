// Demo files come from other people: another engine's footer is read from any bytes without a
// crash or a hang, and what it yields lies inside the file.
#include "demos/demo_footer.h"
#include "demos/extra_info.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream file(bytes);
    const std::optional<DemoFooter> footer = LMP_ReadFooter(file);
    platform::Messages messages;
    if (footer != ParseDemoFooter(bytes) && LMP_ReadExtraInfo(file, messages) == LmpInfo{})
        __builtin_trap(); // without chunks the file's end is the footer's
    if (!footer)
        return 0;
    // Lumps may share bytes, but each lies inside the footer.
    for (const auto* text : {&footer->portname, &footer->cmdline, &footer->version,
                             &footer->features, &footer->mlook, &footer->comment}) {
        if (*text && ((*text)->size() > size || (*text)->size() > kMaxDemoFooterSize))
            __builtin_trap();
    }
    if (footer->cmdline) {
        const FooterCommandLine line = ParseFooterCommandLine(*footer->cmdline);
        if (line.files.size() + line.patches.size() + line.others.size() > footer->cmdline->size())
            __builtin_trap();
    }
    if (footer->portname && FooterEngineName(*footer->portname).size() > footer->portname->size())
        __builtin_trap();
    return 0;
}
