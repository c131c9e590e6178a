#include "app/launcher_app.h"
#include "platform/application.h"

namespace {

int RunLauncher() {
    CLauncherApp app;
    app.InitInstance();
    return app.ExitInstance();
}

} // namespace

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv, {kLauncherName, kLauncherIcon}, RunLauncher);
}
