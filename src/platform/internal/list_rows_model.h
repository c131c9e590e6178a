// The rows of a list box: each row's shown text, its bytes when the shown text does not give
// them back, and its number, all in one vector; the view asks for only the rows it draws.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <vector>

class QListView;

namespace platform::ui {

struct HeldRow {
    QString text;
    QByteArray bytes; // empty unless the text was not UTF-8
    int data = 0;
};

class ListRowsModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Count() const { return static_cast<int>(rows_.size()); }
    const HeldRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
    void Insert(int row, HeldRow held); // 0 <= row <= Count()
    void Remove(int row);
    void Replace(std::vector<HeldRow> rows);

  private:
    std::vector<HeldRow> rows_;
};

// The rows behind a list box's view; none when the view has other rows or is none.
ListRowsModel* ListRowsOf(const QListView* view);
// Gives `view` rows of its own to show, once, before its selection is watched.
void HoldListRows(QListView* view);

} // namespace platform::ui
