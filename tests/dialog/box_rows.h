// What a combo box or list box shows, for comparing with the rows a test expects.
#pragma once

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace test {

// The texts of the rows of `control`, top to bottom; `Box` is ComboBox or ListBox.
template <typename Box> std::vector<std::string> Rows(platform::ui::Control control) {
    Box box(control);
    std::vector<std::string> rows;
    for (int i = 0; i < box.Count(); ++i)
        rows.push_back(box.ItemText(i));
    return rows;
}

} // namespace test
