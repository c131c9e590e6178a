// The order of sorted list boxes and tree nodes, on the toolkit's strings.
#pragma once

#include <QString>
#include <string>

namespace platform::ui {

int CompareListText(const QString& a, const QString& b); // <0, 0, >0

// A text's sort key (see list_order.h), added at the end of `keys`.
void AppendListSortKey(std::string& keys, const QString& text);

} // namespace platform::ui
