#include "app/launcher_app.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv, RunLauncher);
}
