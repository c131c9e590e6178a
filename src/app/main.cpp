#include "app/launcher_app.h"
#include "platform/app_identity.h"
#include "platform/application.h"

namespace {

int RunLauncher() {
    CLauncherApp app;
    app.InitInstance();
    return app.ExitInstance();
}

} // namespace

int main(int argc, char** argv) {
    platform::SetAppIdentity(LauncherIdentity());
    return platform::RunApplication(argc, argv, RunLauncher);
}
