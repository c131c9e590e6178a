#include "platform/internal/list_rows_model.h"

#include <QListView>

namespace platform::ui {

int ListRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Row(index.row()).text;
    return {};
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ListRowsModel::Insert(int row, HeldRow held) {
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, std::move(held));
    endInsertRows();
}

void ListRowsModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ListRowsModel::Replace(std::vector<HeldRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

ListRowsModel* ListRowsOf(const QListView* view) {
    return view ? dynamic_cast<ListRowsModel*>(view->model()) : nullptr;
}

void HoldListRows(QListView* view) {
    if (!ListRowsOf(view))
        view->setModel(new ListRowsModel(view));
}

} // namespace platform::ui
