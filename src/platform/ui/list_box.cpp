#include "platform/ui/list_box.h"

#include "platform/ui/list_order.h"
#include "platform/ui/qt_text.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

namespace platform::ui {

ListBox::ListBox(Control control) : list_(qobject_cast<QListWidget*>(control.widget())) {}

int ListBox::Count() const {
    return list_ ? list_->count() : 0;
}

int ListBox::AddString(const std::string& text) {
    if (!list_)
        return -1;
    if (!list_->property("sorted").toBool())
        return InsertString(-1, text);
    const QString value = ToQt(text);
    // Binary search for the first row that sorts after the new one.
    int low = 0;
    int high = list_->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (CompareListText(list_->item(middle)->text(), value) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return InsertString(low, text);
}

int ListBox::InsertString(int row, const std::string& text) {
    if (!list_)
        return -1;
    if (row < 0 || row > list_->count())
        row = list_->count();
    const QSignalBlocker quiet(list_);
    list_->insertItem(row, ToQt(text));
    return row;
}

void ListBox::DeleteString(int row) {
    if (list_ && row >= 0 && row < list_->count()) {
        const QSignalBlocker quiet(list_);
        const bool wasSelected = CurSel() == row;
        delete list_->takeItem(row);
        // Deleting the chosen row leaves no row chosen; the toolkit would choose its neighbour.
        if (wasSelected) {
            list_->clearSelection();
            list_->setCurrentRow(-1);
        }
    }
}

void ListBox::SetContent(const std::vector<std::string>& rows) {
    if (!list_)
        return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows)
        texts << ToQt(row);
    if (list_->property("sorted").toBool())
        std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
            return CompareListText(a, b) < 0;
        });
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(texts);
}

std::string ListBox::ItemText(int row) const {
    if (!list_ || row < 0 || row >= list_->count())
        return {};
    return FromQt(list_->item(row)->text());
}

int ListBox::CurSel() const {
    if (!list_)
        return -1;
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    return chosen.isEmpty() ? -1 : list_->row(chosen.first());
}

void ListBox::SetCurSel(int row) {
    if (!list_)
        return;
    const QSignalBlocker quiet(list_);
    if (row >= 0 && row < list_->count()) {
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    }
}

} // namespace platform::ui
