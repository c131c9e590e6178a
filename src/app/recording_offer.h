// A start of the engine from the main window, where the launch and the demo dialogs meet: a
// recording is offered to the new demo dialog to be named.
#pragma once

#include "launch/launch.h"

namespace platform::ui {
class Form;
}

// Launch in `mode` (not a playback) with `settings`; after a recording, the new demo dialog, owned
// by `owner`, for it. Returns when the engine has ended and the dialog is closed.
void LaunchAndOfferRecording(platform::ui::Form* owner, const Settings& settings, LaunchMode mode);
