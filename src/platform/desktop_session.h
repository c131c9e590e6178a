// The user's desktop session as the launcher needs it.
#pragma once

namespace platform {

// True when the user's desktop and applications folders are known, so that shortcuts can be
// put there.
bool ShellServiceAvailable();

} // namespace platform
