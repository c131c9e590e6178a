// Starting the engine: the response file in the game directory, the engine run and waited for,
// and the new demo dialog after a recording.
#pragma once

#include "demos/lmp_info.h"
#include "launch/launch_mode.h"

namespace platform::ui {
class Form;
}

// `owner` owns the message boxes and the new demo dialog; `demo` is the demo to play back (mode
// Playback) or none. Returns when the engine has ended and, after a recording, the new demo
// dialog is closed.
void Launch(platform::ui::Form* owner, const LmpInfo* demo, LaunchMode mode);
