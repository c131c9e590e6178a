#include "platform/application.h"

#include "platform/message_box.h"

#include <QApplication>

namespace platform {

int RunApplication(int argc, char** argv, int (*body)()) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationName));
    return body();
}

} // namespace platform
