// The program's built-in resources, addressed by number: bitmaps, icons, dialog templates and
// texts.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The PNG bytes of a bitmap; none when there is no such bitmap.
std::optional<std::string> LoadBitmapFile(int number);
std::optional<std::string> LoadTextResource(int number);
bool HasTextResource(int number);
// The PNG bytes of one size of an icon (a size res/resources.qrc lists); none when missing.
std::optional<std::string> LoadIconFile(int number, int size);

} // namespace platform
