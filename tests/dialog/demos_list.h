// The demos dialog's list as a user works it.
#pragma once

#include "box_rows.h"
#include "demos/demos_controls.h"
#include "platform/testing/widgets.h"
#include "platform/ui/list_box.h"
#include "platform/ui/open_window.h"

#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace test {

// The user clicks a row of the list, or double-clicks it.
inline void ClickDemoRow(platform::ui::OpenWindow& w, const std::string& entry,
                         bool twice = false) {
    auto* list = qobject_cast<QListWidget*>(platform::ui::WidgetOf(w.Item(demos::kList)));
    const std::vector<std::string> rows = Rows<platform::ui::ListBox>(w.Item(demos::kList));
    const auto found = std::find(rows.begin(), rows.end(), entry);
    ASSERT_NE(found, rows.end()) << entry;
    QListWidgetItem* item = list->item(static_cast<int>(found - rows.begin()));
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace test
