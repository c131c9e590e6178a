#include "platform/config_folder.h"

#include <QDir>
#include <QFile>

namespace platform {
namespace {

// The base-directory rules ignore a relative value, which the toolkit would take as it is: the
// settings would then land wherever the launcher was started.
std::string XdgFolder(const char* variable, const char* fallback) {
    const QByteArray value = qgetenv(variable);
    if (value.startsWith('/'))
        return value.toStdString();
    return QFile::encodeName(QDir::homePath()).toStdString() + fallback;
}

} // namespace

std::string ConfigHome() {
    return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string DataHome() {
    return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

} // namespace platform
