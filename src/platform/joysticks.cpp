#include "platform/joysticks.h"

#include <SDL.h>

namespace platform {

namespace {

bool g_unavailable = false;

} // namespace

bool StartJoystickSubsystem() {
    return !g_unavailable && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

void StopJoystickSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool JoystickSubsystemRunning() {
    return SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
}

std::vector<std::string> AttachedJoystickNames() {
    std::vector<std::string> names;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        names.emplace_back(name ? name : "");
    }
    return names;
}

bool AttachVirtualJoystick(const std::string& name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.name = name.c_str();
    return SDL_JoystickAttachVirtualEx(&desc) >= 0;
}

void SetJoystickSubsystemUnavailable(bool unavailable) {
    g_unavailable = unavailable;
}

} // namespace platform
