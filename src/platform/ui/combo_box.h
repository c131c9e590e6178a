// Combo box rows: drop lists and drop-downs with an edit field (see Control for the field).
#pragma once

#include "platform/ui/control.h"

#include <string>

class QComboBox;

namespace platform::ui {

class ComboBox {
  public:
    explicit ComboBox(Control control); // null unless the control is a combo box
    explicit operator bool() const { return combo_ != nullptr; }

    int Count() const;
    int AddString(const std::string& text); // appends; returns the row
    // Inserts before `row`; -1 or a row past the end appends. Returns the row.
    int InsertString(int row, const std::string& text);
    std::string ItemText(int row) const; // empty for a row that does not exist
    void ResetContent();                 // removes every row (an edit field keeps its text)

    int CurSel() const; // -1 when no row is selected
    // Selects `row`; a row outside the list leaves no row selected (and clears the edit field).
    void SetCurSel(int row);
    // Selects the first row after `start` whose text begins with `prefix`, letter case ignored,
    // wrapping round to `start` itself last (start -1: the whole list from row 0). Returns the
    // row, or -1 with the selection unchanged.
    int SelectString(int start, const std::string& prefix);

  private:
    QComboBox* combo_ = nullptr;
};

} // namespace platform::ui
