// The order of sorted list boxes and tree nodes: letter case ignored, and signs such as the
// brackets of directory entries before digits, digits before letters.
#pragma once

#include <QString>

namespace platform::ui {

int CompareListText(const QString& a, const QString& b); // <0, 0, >0

} // namespace platform::ui
