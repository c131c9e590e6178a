#include "app/launcher_app.h"
#include "platform/application.h"

namespace {

CLauncherApp theApp;

int RunLauncher() {
    theApp.InitInstance();
    return theApp.ExitInstance();
}

} // namespace

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv, RunLauncher);
}
