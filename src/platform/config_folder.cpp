#include "platform/config_folder.h"

#include <QFile>
#include <QStandardPaths>

namespace platform {

std::string ConfigHome() {
    return QFile::encodeName(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .toStdString();
}

} // namespace platform
