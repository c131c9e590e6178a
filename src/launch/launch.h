// Starting the engine: the response file in the game directory, the engine run and waited for,
// and what it recorded.
#pragma once

#include "launch/launch_mode.h"
#include "launch/lmp_info.h"
#include "settings/settings.h"

#include <optional>
#include <string>

// A recording launch's demo, left for the user to name, with what its extra information holds.
struct Recording {
    std::string path;  // the recording: the game directory and "tempdemo.lmp"
    std::string exe;   // file name of the engine that was run
    std::string iwad;  // file name of the IWAD that was used
    std::string pwads; // the add-on files of the launch, or empty
};

// The IWAD a launch uses: the slot that `demo`'s IWAD text names (none, reported, when no slot
// holds it), or the selected slot's.
std::optional<std::string> LaunchIwadPath(const Settings& settings, const LmpInfo* demo);

// A launch with `settings`. `demo` is the demo to play back (mode Playback) or none. Returns when
// the engine has ended: the recording of a recording launch, whatever the engine wrote and however
// it ended; none when nothing was to be recorded or the game did not run.
std::optional<Recording> Launch(const Settings& settings, const LmpInfo* demo, LaunchMode mode);
