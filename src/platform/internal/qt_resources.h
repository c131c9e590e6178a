// The built-in pictures and dialog templates as the toolkit's types.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <optional>

namespace platform {

QPixmap LoadBitmap(int number); // null when there is no such bitmap
QIcon LoadIcon(int number);     // the icon up to 64 pixels; null when there is none
std::optional<QByteArray> LoadTemplate(int number);

} // namespace platform
