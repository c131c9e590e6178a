#include "platform/resources.h"

#include <QFile>

#include <cerrno>

// A resource file compiled into a static library is dropped by the linker unless something
// refers to it; this does, and registers it. It has to live outside any namespace.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace platform {
namespace {

QString ResourcePath(const std::string& name) {
    static const bool registered = (InitHelpResources(), true);
    (void)registered;
    return QStringLiteral(":/") + QString::fromStdString(name);
}

std::string TextResourceName(int number) {
    return "text/" + std::to_string(number);
}

} // namespace

std::optional<std::string> ResourceFile(const std::string& name) {
    QFile file(ResourcePath(name));
    if (!file.exists()) {
        errno = ENOENT;
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        errno = EIO;
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool HasTextResource(int number) {
    if (QFile::exists(ResourcePath(TextResourceName(number))))
        return true;
    errno = ENOENT;
    return false;
}

std::optional<std::string> TextResource(int number) {
    return ResourceFile(TextResourceName(number));
}

} // namespace platform
