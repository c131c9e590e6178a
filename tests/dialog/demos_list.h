// The demos dialog's list as a user works it.
#pragma once

#include "box_rows.h"
#include "demos/demos_controls.h"
#include "list_rows.h"
#include "platform/testing/widgets.h"
#include "platform/ui/list_box.h"
#include "platform/ui/open_window.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace test {

// The user clicks a row of the list, or double-clicks it.
inline void ClickDemoRow(platform::ui::OpenWindow& w, const std::string& entry,
                         bool twice = false) {
    const std::vector<std::string> rows = Rows<platform::ui::ListBox>(w.Item(demos::kList));
    const auto found = std::find(rows.begin(), rows.end(), entry);
    ASSERT_NE(found, rows.end()) << entry;
    ClickListRow(w.Item(demos::kList), static_cast<int>(found - rows.begin()), twice);
}

} // namespace test
