// The built-in pictures as the toolkit's types.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace platform {

QPixmap LoadBitmap(int number); // null when there is no such bitmap
QIcon LoadIcon(int number);     // the icon up to 64 pixels; null when there is none

} // namespace platform
