// The extra information the launcher keeps about a demo, carried between the demo dialogs and
// the launch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LmpInfo {
    std::string filename;                // full path of the demo to play back; set by the playback
    std::optional<std::string> exe;      // EXEC chunk: engine program that recorded the demo
    std::optional<std::string> iwad;     // IWAD chunk: main data file name
    std::optional<std::string> pwads;    // PWAD chunk: the add-on files, as one text
    std::optional<std::string> comments; // COMM chunk: the user's comments
    int32_t windowed = 0;                // bit 0: play back in a window
    // Add-on files another engine's footer names that are not passed (not bare file names).
    std::vector<std::string> refusedFiles;
    bool operator==(const LmpInfo&) const = default;
};
