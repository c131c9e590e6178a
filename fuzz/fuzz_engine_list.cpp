// engines.cfg is outside input: any bytes must load without a crash, what is read must write
// back as a file that reads the same, and no line the launcher writes may hold a line break or
// a NUL of a value.
#include "launch/engine_choice.h"
#include "launch/option_sets.h"
#include "settings/engine_list.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const EngineList list =
        ParseEngineList(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = FormatEngineList(list);
    if (ParseEngineList(written) != list || FormatEngineList(ParseEngineList(written)) != written)
        __builtin_trap();
    if (written.find('\0') != std::string::npos || written.find('\r') != std::string::npos)
        __builtin_trap();
    for (const Engine& engine : list.engines) {
        OptionSetOf(engine.options); // any key names a set
        const std::optional<Engine> matched = MatchEngine(engine.name, list);
        if (matched && engine.name.find('/') != std::string::npos)
            __builtin_trap();
    }
    return 0;
}
