#include "platform/config_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {

std::string ConfigHome() {
    return QFile::encodeName(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .toStdString();
}

std::string DataHome() {
    // A relative XDG_DATA_HOME is to be ignored, which the toolkit does not do for this one.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    if (data.startsWith('/'))
        return data.toStdString();
    return QFile::encodeName(QDir::homePath()).toStdString() + "/.local/share";
}

} // namespace platform
