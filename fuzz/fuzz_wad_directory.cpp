// WAD files come with add-ons from anywhere: the directory reader takes any bytes without a
// crash, a hang or a read past the end, and every map it reports has its marker and THINGS
// entries inside the file.
#include "launch/wad_directory.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<WadMaps> wad = ReadWadMaps(file, size);
    if (!wad)
        return 0;
    // Each map takes two directory entries of 16 bytes after the 12-byte header.
    if (12 + wad->maps.size() * 32 > size)
        __builtin_trap();
    for (const std::string& map : wad->maps) {
        if (!IsMapName(map))
            __builtin_trap();
    }
    return 0;
}
