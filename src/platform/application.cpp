#include "platform/application.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace platform {

namespace {

AppIdentity& Identity() {
    static AppIdentity identity;
    return identity;
}

} // namespace

void SetAppIdentity(AppIdentity identity) {
    Identity() = std::move(identity);
}

const AppIdentity& App() {
    return Identity();
}

int RunApplication(int argc, char** argv, const AppIdentity& identity, int (*body)()) {
    SetAppIdentity(identity);
    // The first window with text has fontconfig read its whole configuration, a sixth of the
    // start. It is read on another core while Qt connects to the display instead; fontconfig
    // keeps it for Qt.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(identity.name));
    QApplication::setDesktopFileName(QStringLiteral(ZVL_APP_ID));
    fonts.join();
    return body();
}

} // namespace platform
