// The rows of a list box: their bytes one after another in one buffer, and for each row where
// its bytes are and its number. The view asks for the shown text of only the rows it draws.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QListView;

namespace platform::ui {

class ListRowsModel : public QAbstractListModel {
  public:
    struct Row {
        size_t start = 0; // of its bytes in the buffer
        uint32_t size = 0;
        int data = 0;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Count() const { return static_cast<int>(rows_.size()); }
    std::string_view Bytes(int row) const;
    int Data(int row) const { return rows_[static_cast<size_t>(row)].data; }
    QString Shown(int row) const; // readable, when the bytes are not UTF-8

    void Insert(int row, std::string_view bytes, int data); // 0 <= row <= Count()
    void Remove(int row);
    // `rows` in the order shown, pointing into `texts`.
    void Replace(std::string texts, std::vector<Row> rows);

  private:
    std::string texts_; // a removed row's bytes stay until the next Replace
    std::vector<Row> rows_;
};

// The rows behind a list box's view; none when the view has other rows or is none.
ListRowsModel* ListRowsOf(const QListView* view);
// Gives `view` rows of its own to show, once, before its selection is watched.
void HoldListRows(QListView* view);

// `bytes` as a list box shows them: readable when they are not UTF-8.
QString ShownListText(std::string_view bytes);

} // namespace platform::ui
