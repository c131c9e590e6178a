#include "launch/launch.h"

#include "platform/message_box.h"

// Stands in until the launch procedure lands: says so instead of doing nothing.
void Launch(platform::ui::Form*, const LmpInfo*, int, int) {
    platform::ShowMessageBox("Launching is not available in this build yet.",
                             platform::MessageIcon::Information);
}
