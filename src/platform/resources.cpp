#include "platform/resources.h"

#include "platform/internal/qt_resources.h"

#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <png.h>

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

// Our pictures are all PNG, decoded here with the library Qt's own PNG reader uses. A
// QImageReader, even told the format, first lists every image-format plugin installed (each
// file opened and read), which costs the start noticeably.
QPixmap LoadPng(const QString& path) {
    const std::optional<QByteArray> bytes = ReadResource(path);
    if (!bytes)
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes->constData(), bytes->size()))
        return {};
    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    // QImage's 32-bit formats are words 0xAARRGGBB: their bytes run the other way round on a
    // little-endian machine.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    if (!png_image_finish_read(&png, nullptr, image.bits(), static_cast<int>(image.bytesPerLine()),
                               nullptr))
        return {}; // it has freed what it held
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap LoadBitmap(int number) {
    InitResources();
    return LoadPng(QStringLiteral(":/bitmap/%1").arg(number));
}

QIcon LoadIcon(int number) {
    InitResources();
    QIcon icon;
    // Window decorations and task bars draw 16 to 64 pixels; the larger sizes would be sent to
    // the display with every window and slow the start. Shells that draw larger icons take
    // the desktop entry's theme icon, which has them all.
    for (const int size : {16, 24, 32, 48, 64})
        if (const QPixmap picture =
                LoadPng(QStringLiteral(":/icon/%1/%2.png").arg(number).arg(size));
            !picture.isNull())
            icon.addPixmap(picture);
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
