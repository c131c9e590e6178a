#include "platform/application.h"

#include "platform/app_identity.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace platform {

int RunApplication(int argc, char** argv, int (*body)()) {
    // The first window with text has fontconfig read its whole configuration, a sixth of the
    // start. It is read on another core while Qt connects to the display instead; fontconfig
    // keeps it for Qt.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(App().name));
    QApplication::setDesktopFileName(QStringLiteral(ZVL_APP_ID));
    fonts.join();
    return body();
}

} // namespace platform
