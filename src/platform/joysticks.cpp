#include "platform/joysticks.h"

#include <SDL.h>
#include <dlfcn.h>
#include <optional>
#include <type_traits>

namespace platform {

namespace {

bool g_unavailable = false;

// SDL is opened when the joysticks are first asked for. Linked in, it would bring its sound
// and video libraries (some thirty) into every start of the launcher, though only the advanced
// setup lists joysticks.
struct Sdl {
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_WasInit) wasInit = nullptr;
    decltype(&SDL_NumJoysticks) numJoysticks = nullptr;
    decltype(&SDL_JoystickNameForIndex) joystickNameForIndex = nullptr;
    decltype(&SDL_JoystickAttachVirtualEx) joystickAttachVirtualEx = nullptr;
};

std::optional<Sdl> OpenSdl() {
    // The name SDL 2 has on every Linux system; the library stays loaded until the end.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Sdl sdl;
    bool complete = true;
    auto find = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        complete = complete && function;
    };
    find(sdl.initSubSystem, "SDL_InitSubSystem");
    find(sdl.quitSubSystem, "SDL_QuitSubSystem");
    find(sdl.wasInit, "SDL_WasInit");
    find(sdl.numJoysticks, "SDL_NumJoysticks");
    find(sdl.joystickNameForIndex, "SDL_JoystickNameForIndex");
    find(sdl.joystickAttachVirtualEx, "SDL_JoystickAttachVirtualEx");
    if (!complete)
        return std::nullopt;
    return sdl;
}

// SDL once it has been opened; it is opened only when `open` asks for it.
const Sdl* TheSdl(bool open) {
    static bool tried = false;
    static std::optional<Sdl> sdl;
    if (open && !tried) {
        tried = true;
        sdl = OpenSdl();
    }
    return sdl ? &*sdl : nullptr;
}

} // namespace

bool StartJoystickSubsystem() {
    if (g_unavailable)
        return false;
    const Sdl* sdl = TheSdl(true);
    return sdl && sdl->initSubSystem(SDL_INIT_JOYSTICK) == 0;
}

void StopJoystickSubsystem() {
    if (const Sdl* sdl = TheSdl(false))
        sdl->quitSubSystem(SDL_INIT_JOYSTICK);
}

bool JoystickSubsystemRunning() {
    const Sdl* sdl = TheSdl(false);
    return sdl && sdl->wasInit(SDL_INIT_JOYSTICK) != 0;
}

std::vector<std::string> AttachedJoystickNames() {
    std::vector<std::string> names;
    const Sdl* sdl = TheSdl(false);
    const int count = sdl ? sdl->numJoysticks() : 0;
    for (int i = 0; i < count; ++i) {
        const char* name = sdl->joystickNameForIndex(i);
        names.emplace_back(name ? name : "");
    }
    return names;
}

bool AttachVirtualJoystick(const std::string& name) {
    const Sdl* sdl = TheSdl(false);
    if (!sdl)
        return false;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.name = name.c_str();
    return sdl->joystickAttachVirtualEx(&desc) >= 0;
}

void SetJoystickSubsystemUnavailable(bool unavailable) {
    g_unavailable = unavailable;
}

} // namespace platform
