#include "launch/joystick_service.h"

#include "platform/joysticks.h"

// The subsystem itself knows whether it runs: started here at most once, so one stop ends it.
bool InitDirectInput() {
    return platform::JoystickSubsystemRunning() || platform::StartJoystickSubsystem();
}

void ReleaseDirectInput() {
    if (platform::JoystickSubsystemRunning())
        platform::StopJoystickSubsystem();
}

std::vector<std::string> AttachedJoysticks() {
    if (!platform::JoystickSubsystemRunning())
        return {};
    return platform::AttachedJoystickNames();
}
