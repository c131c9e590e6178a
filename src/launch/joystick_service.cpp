#include "launch/joystick_service.h"

#include "platform/joysticks.h"

namespace {

bool g_directInput = false;

} // namespace

bool InitDirectInput() {
    if (!g_directInput)
        g_directInput = platform::StartJoystickSubsystem();
    return g_directInput;
}

void ReleaseDirectInput() {
    if (!g_directInput)
        return;
    platform::StopJoystickSubsystem();
    g_directInput = false;
}

std::vector<std::string> AttachedJoysticks() {
    if (!g_directInput)
        return {};
    return platform::AttachedJoystickNames();
}
