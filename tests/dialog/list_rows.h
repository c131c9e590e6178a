// A list box's rows as the user sees and works them.
#pragma once

#include "platform/testing/widgets.h"
#include "platform/ui/control.h"

#include <QListView>
#include <QTest>

namespace test {

inline QListView* ListViewOf(const platform::ui::Control& list) {
    return qobject_cast<QListView*>(platform::ui::WidgetOf(list));
}

// The text row `row` shows.
inline QString ShownText(const platform::ui::Control& list, int row) {
    const QListView* view = ListViewOf(list);
    return view->model()->index(row, 0).data().toString();
}

// The user clicks row `row` (scrolled into view first), or double-clicks it.
inline void ClickListRow(const platform::ui::Control& list, int row, bool twice = false) {
    QListView* view = ListViewOf(list);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The row showing exactly `text` becomes the current (and selected) one; false when there is
// none or more than one.
inline bool MakeCurrent(const platform::ui::Control& list, const QString& text) {
    QListView* view = ListViewOf(list);
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                       text, -1, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    view->setCurrentIndex(found.first());
    return true;
}

} // namespace test
