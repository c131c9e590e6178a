#include "platform/resources.h"

#include "platform/internal/qt_resources.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

// The resource files live in a static library, so the linker keeps them only when the code
// asks for them by name.
static void InitResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)done;
}

namespace platform {

namespace {

std::optional<QByteArray> ReadResource(const QString& path) {
    InitResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<std::string> ReadResourceBytes(const QString& path) {
    const std::optional<QByteArray> bytes = ReadResource(path);
    if (!bytes)
        return std::nullopt;
    return bytes->toStdString();
}

// Our pictures are all PNG. Reading them as such, without looking for a handler that knows
// better, spares loading every image plugin (QIcon::addFile and QPixmap would), which costs the
// start noticeably.
QPixmap LoadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap LoadBitmap(int number) {
    InitResources();
    return LoadPng(QStringLiteral(":/bitmap/%1").arg(number));
}

QIcon LoadIcon(int number) {
    InitResources();
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon/%1").arg(number));
    // Window decorations and task bars draw 16 to 64 pixels; the larger sizes would be sent to
    // the display with every window and slow the start. Shells that draw larger icons take
    // the desktop entry's theme icon, which has them all.
    for (const QString& name : folder.entryList(QDir::Files))
        if (QFileInfo(name).baseName().toInt() <= 64)
            icon.addPixmap(LoadPng(folder.filePath(name)));
    return icon;
}

std::optional<std::string> LoadBitmapFile(int number) {
    return ReadResourceBytes(QStringLiteral(":/bitmap/%1").arg(number));
}

std::optional<std::string> LoadTextResource(int number) {
    return ReadResourceBytes(QStringLiteral(":/text/%1").arg(number));
}

bool HasTextResource(int number) {
    InitResources();
    return QFile::exists(QStringLiteral(":/text/%1").arg(number));
}

std::optional<std::string> LoadIconFile(int number, int size) {
    return ReadResourceBytes(QStringLiteral(":/icon/%1/%2.png").arg(number).arg(size));
}

} // namespace platform
