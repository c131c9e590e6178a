// Who the application is, as it tells the platform layer at its start.
#pragma once

#include <string>

namespace platform {

struct AppIdentity {
    std::string name;      // the toolkit's application name and the caption of message boxes
    int icon = 0;          // the icon group resource of its windows and shortcuts
    std::string desktopId; // its desktop entry's file name without ".desktop"
    std::string iconName;  // the icon theme name its shortcuts show
};

void SetAppIdentity(AppIdentity identity); // before RunApplication
const AppIdentity& App();                  // the identity given last

} // namespace platform
