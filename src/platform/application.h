// The toolkit's application object for the life of the process.
#pragma once

namespace platform {

// Creates the application (window system connection, resources), runs `body` and returns its
// result as the exit code.
int RunApplication(int argc, char** argv, int (*body)());

} // namespace platform
