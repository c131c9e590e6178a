// The joystick service: SDL's joystick subsystem.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts the subsystem; false when it is not available.
bool StartJoystickSubsystem();

// Stops it (each start is matched by one stop).
void StopJoystickSubsystem();

bool JoystickSubsystemRunning();

// The names of the attached joysticks, in device index order.
std::vector<std::string> AttachedJoystickNames();

// Test seam: attach a virtual joystick with this name while the subsystem runs; false on failure.
bool AttachVirtualJoystick(const std::string& name);

// Test seam: while set, starting the subsystem fails as on a machine that lacks it.
void SetJoystickSubsystemUnavailable(bool unavailable);

} // namespace platform
