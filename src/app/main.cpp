/*
 * Lets the command line be answered first, and only then names the application and runs the
 * launcher inside the toolkit's application.
 */
#include "app/launcher_app.h"
#include "platform/app_identity.h"
#include "platform/application.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CLauncherApp app;
    // Answered before any window, so that --help works without a display.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const std::optional<CommandLineExit> exit = app.Prepare(args)) {
        std::fputs(exit->out.c_str(), stdout);
        std::fputs(exit->err.c_str(), stderr);
        return exit->exitCode;
    }
    platform::SetAppIdentity(LauncherIdentity());
    return platform::RunApplication(argc, argv, [&app] {
        // The result is not needed: the exit code comes from ExitInstance, which must be asked
        // after the run.
        app.InitInstance();
        return app.ExitInstance();
    });
}
