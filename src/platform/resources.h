// The program's built-in resources, addressed by number: bitmaps, icons, dialog templates and
// texts.
#pragma once

#include <optional>
#include <string>

class QIcon;
class QPixmap;
class QByteArray;

namespace platform {

// The icon group resource of the program's icon: its windows' and its shortcuts'.
inline constexpr int kAppIcon = 108;

QPixmap LoadBitmap(int number); // null when there is no such bitmap
QIcon LoadIcon(int number);     // the icon up to 64 pixels; null when there is none
std::optional<QByteArray> LoadTemplate(int number);
std::optional<std::string> LoadTextResource(int number);
bool HasTextResource(int number);
// The PNG bytes of one size of an icon (a size res/resources.qrc lists); none when missing.
std::optional<std::string> LoadIconFile(int number, int size);

} // namespace platform
