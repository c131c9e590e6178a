// The joystick service the advanced setup dialog lists joysticks from. Created at most once until
// released; released at every launch and at quit so the engine has the devices to itself.
#pragma once

#include <string>
#include <vector>

// True when the service exists afterwards.
bool InitDirectInput();

// Releases the service if it exists; never reports anything.
void ReleaseDirectInput();

// The product names of the attached joysticks in a stable order; empty without the service.
std::vector<std::string> AttachedJoysticks();
