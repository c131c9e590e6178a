/*
 * Fills, reads and selects the rows of a list view, whose text and numbers live in the view's rows
 * model. A single row is added at the place a binary search finds, while a whole list is sorted by
 * byte keys and handed to the model in one reset. Both ways order rows by the text shown, so they
 * can be mixed on one list. Changes are made with the view's own signals blocked. Without a usable
 * view, reads give empty values and changes do nothing.
 */
#include "platform/ui/list_box.h"

#include "platform/internal/form_access.h"
#include "platform/internal/list_rows_model.h"
#include "platform/internal/qt_list_order.h"
#include "platform/ui/list_order.h"

#include <QListView>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace platform::ui {

// The view must be found before its model, which follows from the order the members are declared
// in. Afterwards both pointers are set or both are null, so the other methods test just one of
// them.
ListBox::ListBox(Control control)
    : list_(qobject_cast<QListView*>(FormAccess::WidgetOf(control))), rows_(ListRowsOf(list_)) {
    if (!rows_)
        list_ = nullptr;
}

int ListBox::Count() const {
    return rows_ ? rows_->Count() : 0;
}

int ListBox::AddString(const std::string& text) {
    if (!list_)
        return -1;
    if (!list_->property("sorted").toBool())
        return InsertString(-1, text);
    const QString value = ShownListText(text);
    // Binary search for the first row that sorts after the new one.
    int low = 0;
    int high = rows_->Count();
    // Rows before low sort no later than the new text, rows from high on sort after it. An equal
    // row moves low past it, so a duplicate lands behind its equals: adding B to a, b, b, c tests
    // row 2, then row 3, and inserts at 3.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (CompareListText(rows_->Shown(middle), value) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return InsertString(low, text);
}

int ListBox::InsertString(int row, const std::string& text) {
    if (!list_)
        return -1;
    if (row < 0 || row > rows_->Count())
        row = rows_->Count();
    const QSignalBlocker quiet(list_);
    rows_->Insert(row, text, 0);
    return row;
}

void ListBox::DeleteString(int row) {
    if (list_ && row >= 0 && row < rows_->Count()) {
        const QSignalBlocker quiet(list_);
        // Read before the removal, which shifts the rows and may move the selection.
        const bool wasSelected = CurSel() == row;
        rows_->Remove(row);
        // Deleting the chosen row leaves no row chosen; the toolkit would choose its neighbour.
        if (wasSelected) {
            list_->clearSelection();
            list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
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
    std::string texts;
    size_t total = 0;
    for (const ListRow& row : rows)
        total += row.text.size();
    texts.reserve(total);
    std::vector<ListRowsModel::Row> held;
    held.reserve(rows.size());
    for (const ListRow& row : rows) {
        // Each row records where its bytes start in the joined text: ab and c give starts 0 and 2,
        // sizes 2 and 1.
        held.push_back({texts.size(), static_cast<uint32_t>(row.text.size()), row.data});
        texts += row.text;
    }
    if (list_->property("sorted").toBool()) {
        // One key a row, all in one buffer, made from the text shown; equal keys keep the
        // rows' order.
        std::string keys;
        std::vector<size_t> starts;
        starts.reserve(rows.size() + 1);
        for (const ListRow& row : rows) {
            starts.push_back(keys.size());
            AppendListSortKey(keys, std::string_view(row.text));
        }
        // The closing offset gives the last key its end. Views into the keys are taken only after
        // this, since appending may move the buffer.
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
        keyed.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string_view key =
                std::string_view(keys).substr(starts[i], starts[i + 1] - starts[i]);
            // The first key byte goes into the highest place and a short key is filled with zeros,
            // so bytes 2, 5 become 0x0205000000000000. Numeric order then agrees with byte order,
            // and equal heads fall back to the full keys.
            uint64_t head = 0;
            for (size_t b = 0; b < 8; ++b)
                head = head << 8 | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
            keyed.push_back({head, key, i});
        }
        std::sort(keyed.begin(), keyed.end());
        std::vector<ListRowsModel::Row> sorted;
        sorted.reserve(held.size());
        for (const Keyed& k : keyed)
            sorted.push_back(held[k.row]);
        // Only the row records change places; their offsets still fit the joined text, which stays
        // in the order given.
        held = std::move(sorted);
    }
    const QSignalBlocker quiet(list_);
    rows_->Replace(std::move(texts), std::move(held));
}

std::string ListBox::ItemText(int row) const {
    if (!list_ || row < 0 || row >= rows_->Count())
        return {};
    return std::string(rows_->Bytes(row));
}

int ListBox::ItemData(int row) const {
    if (!list_ || row < 0 || row >= rows_->Count())
        return 0;
    return rows_->Data(row);
}

int ListBox::CurSel() const {
    if (!list_)
        return -1;
    const QModelIndexList chosen = list_->selectionModel()->selectedRows();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void ListBox::SetCurSel(int row) {
    if (!list_)
        return;
    const QSignalBlocker quiet(list_);
    if (row >= 0 && row < rows_->Count()) {
        list_->selectionModel()->setCurrentIndex(rows_->index(row),
                                                 QItemSelectionModel::ClearAndSelect);
    } else {
        list_->clearSelection();
        list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}

} // namespace platform::ui
