// The toolkit's application object for the life of the process.
#pragma once

#include <string>

namespace platform {

// What the application tells the platform layer about itself before its first window.
struct AppIdentity {
    std::string name; // the toolkit's application name and the caption of message boxes
    int icon = 0;     // the icon group resource of its windows and shortcuts
};

void SetAppIdentity(AppIdentity identity); // RunApplication does this first
const AppIdentity& App();                  // the identity given last

// Creates the application (window system connection, resources) as `identity`, runs `body` and
// returns its result as the exit code.
int RunApplication(int argc, char** argv, const AppIdentity& identity, int (*body)());

} // namespace platform
