#include "platform/ui/list_box.h"

#include "platform/internal/form_access.h"
#include "platform/internal/qt_list_order.h"
#include "platform/internal/qt_text.h"
#include "platform/ui/readable_text.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace platform::ui {

namespace {

// Kept only where the shown text does not give the row's bytes back, or its data is not 0.
constexpr int kBytesRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;

struct ShownRow {
    QString text;
    const ListRow* row;
    bool notUtf8; // the shown text does not give the bytes back
};

ShownRow Show(const ListRow& row) {
    const std::string readable = ReadableText(row.text);
    return {ToQt(readable), &row, readable != row.text};
}

void Keep(QListWidgetItem* item, const ShownRow& shown) {
    if (shown.notUtf8)
        item->setData(kBytesRole, QByteArray::fromStdString(shown.row->text));
    if (shown.row->data != 0)
        item->setData(kDataRole, shown.row->data);
}

} // namespace

ListBox::ListBox(Control control)
    : list_(qobject_cast<QListWidget*>(FormAccess::WidgetOf(control))) {}

int ListBox::Count() const {
    return list_ ? list_->count() : 0;
}

int ListBox::AddString(const std::string& text) {
    if (!list_)
        return -1;
    if (!list_->property("sorted").toBool())
        return InsertString(-1, text);
    const QString value = ToQt(ReadableText(text));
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
    const ListRow given{text};
    const ShownRow shown = Show(given);
    const QSignalBlocker quiet(list_);
    list_->insertItem(row, shown.text);
    Keep(list_->item(row), shown);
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
    std::vector<ListRow> plain;
    plain.reserve(rows.size());
    for (const std::string& row : rows)
        plain.push_back({row});
    SetContent(plain);
}

void ListBox::SetContent(const std::vector<ListRow>& rows) {
    if (!list_)
        return;
    std::vector<ShownRow> shown;
    shown.reserve(rows.size());
    for (const ListRow& row : rows)
        shown.push_back(Show(row));
    std::vector<size_t> order(shown.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (list_->property("sorted").toBool()) {
        // One key a row, all in one buffer; equal keys keep the rows' order.
        std::string keys;
        std::vector<size_t> starts;
        starts.reserve(shown.size() + 1);
        for (const ShownRow& row : shown) {
            starts.push_back(keys.size());
            AppendListSortKey(keys, row.text);
        }
        starts.push_back(keys.size());
        // The first eight bytes of a key as a number decide most comparisons at once.
        struct Keyed {
            uint64_t head;
            std::string_view key;
            size_t row;
            bool operator<(const Keyed& other) const {
                if (head != other.head)
                    return head < other.head;
                const int compared = key.compare(other.key);
                return compared != 0 ? compared < 0 : row < other.row;
            }
        };
        std::vector<Keyed> keyed;
        keyed.reserve(shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            const std::string_view key =
                std::string_view(keys).substr(starts[i], starts[i + 1] - starts[i]);
            uint64_t head = 0;
            for (size_t b = 0; b < 8; ++b)
                head = head << 8 | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
            keyed.push_back({head, key, i});
        }
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < keyed.size(); ++i)
            order[i] = keyed[i].row;
    }
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(shown.size()));
    for (const size_t i : order)
        texts << shown[i].text;
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(texts); // all rows at once; the few that need more get it after
    for (int i = 0; i < list_->count(); ++i)
        Keep(list_->item(i), shown[order[static_cast<size_t>(i)]]);
}

std::string ListBox::ItemText(int row) const {
    if (!list_ || row < 0 || row >= list_->count())
        return {};
    const QListWidgetItem* item = list_->item(row);
    const QVariant bytes = item->data(kBytesRole);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : FromQt(item->text());
}

int ListBox::ItemData(int row) const {
    if (!list_ || row < 0 || row >= list_->count())
        return 0;
    return list_->item(row)->data(kDataRole).toInt();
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
