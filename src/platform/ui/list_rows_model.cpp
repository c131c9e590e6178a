/*
 * Holds a flat list's rows as records pointing into one shared text buffer, and makes the
 * displayed string only when the view asks for it. Offsets are kept instead of pointers because
 * the buffer may move as it grows. Row numbers passed to the direct accessors and edits are not
 * checked here, so callers must keep them in range.
 */
#include "platform/internal/list_rows_model.h"

#include "platform/ui/readable_text.h"

#include <QListView>
#include <algorithm>

namespace platform::ui {

QString ShownListText(std::string_view bytes) {
    // Most names are plain ASCII: nothing to make readable.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(ReadableText(bytes));
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Shown(index.row());
    return {};
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// The view returned lasts only until the buffer is next changed, by an insert or a replacement.
std::string_view ListRowsModel::Bytes(int row) const {
    const Row& held = rows_[static_cast<size_t>(row)];
    return std::string_view(texts_).substr(held.start, held.size);
}

QString ListRowsModel::Shown(int row) const {
    return ShownListText(Bytes(row));
}

// New bytes go to the end of the buffer whatever the row: with 3 bytes held, xy inserted at row 0
// starts at 3.
void ListRowsModel::Insert(int row, std::string_view bytes, int data) {
    beginInsertRows({}, row, row);
    const Row held{texts_.size(), static_cast<uint32_t>(bytes.size()), data};
    texts_ += bytes;
    rows_.insert(rows_.begin() + row, held);
    endInsertRows();
}

// Only the record goes; its bytes stay in the buffer until Replace, so the other rows' offsets
// remain valid.
void ListRowsModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ListRowsModel::Replace(std::string texts, std::vector<Row> rows) {
    beginResetModel();
    texts_ = std::move(texts);
    rows_ = std::move(rows);
    endResetModel();
}

ListRowsModel* ListRowsOf(const QListView* view) {
    return view ? dynamic_cast<ListRowsModel*>(view->model()) : nullptr;
}

// A second call keeps the model and its rows. The view is the model's parent and deletes it.
void HoldListRows(QListView* view) {
    if (!ListRowsOf(view))
        view->setModel(new ListRowsModel(view));
}

} // namespace platform::ui
