// List box rows. A list box whose template sets the bool property `sorted` keeps its rows in
// sorted order (letter case ignored, signs before digits before letters); others keep the
// order rows were added in. A row keeps its text as the bytes it was given, shown readably when
// they are not UTF-8 (ReadableText), and a number of the program's own for it.
#pragma once

#include "platform/ui/control.h"

#include <string>
#include <vector>

class QListView;

namespace platform::ui {

class ListRowsModel;

struct ListRow {
    std::string text;
    int data = 0; // the row's item data
};

class ListBox {
  public:
    explicit ListBox(Control control); // null unless the control is a list box
    explicit operator bool() const { return list_ != nullptr; }

    int Count() const;
    int AddString(const std::string& text); // its sorted place or the end; returns the row
    void DeleteString(int row);
    // Replaces every row at once (sorted, when the list box sorts): far quicker than adding
    // thousands of rows one by one.
    void SetContent(const std::vector<std::string>& rows);
    void SetContent(const std::vector<ListRow>& rows);
    std::string ItemText(int row) const; // the bytes the row was given
    int ItemData(int row) const;         // 0 unless the row was given another number

    int CurSel() const;      // -1 when no row is selected
    void SetCurSel(int row); // outside the list: no row selected

  private:
    int InsertString(int row, const std::string& text); // -1 or past the end appends

    QListView* list_ = nullptr;
    ListRowsModel* rows_ = nullptr;
};

} // namespace platform::ui
