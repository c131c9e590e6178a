// The order of sorted list boxes and tree nodes, on the toolkit's strings.
#pragma once

#include <QString>

namespace platform::ui {

int CompareListText(const QString& a, const QString& b); // <0, 0, >0

} // namespace platform::ui
