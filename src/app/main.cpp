#include "app/launcher_app.h"
#include "platform/app_identity.h"
#include "platform/application.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

CLauncherApp* g_app = nullptr;

int RunLauncher() {
    g_app->InitInstance();
    return g_app->ExitInstance();
}

} // namespace

int main(int argc, char** argv) {
    CLauncherApp app;
    // Answered before any window, so that --help works without a display.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const std::optional<CommandLineExit> exit = app.Prepare(args)) {
        std::fputs(exit->out.c_str(), stdout);
        std::fputs(exit->err.c_str(), stderr);
        return exit->exitCode;
    }
    g_app = &app;
    platform::SetAppIdentity(LauncherIdentity());
    return platform::RunApplication(argc, argv, RunLauncher);
}
