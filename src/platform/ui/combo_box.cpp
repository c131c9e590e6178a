/*
 * Gives the rows of a QComboBox plain integer positions and std::string texts, with -1 standing
 * for no row. The methods that change rows or the selection block the combo's signals, so the
 * program's own changes are not reported as the user's. Adding or clearing rows also saves and
 * restores the edit field, because the combo rewrites it when its current row changes. A null
 * handle reads as an empty list.
 */
#include "platform/ui/combo_box.h"

#include "platform/internal/form_access.h"
#include "platform/internal/qt_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform::ui {

ComboBox::ComboBox(Control control)
    : combo_(qobject_cast<QComboBox*>(FormAccess::WidgetOf(control))) {}

int ComboBox::Count() const {
    return combo_ ? combo_->count() : 0;
}

int ComboBox::AddString(const std::string& text) {
    return InsertString(-1, text);
}

int ComboBox::InsertString(int row, const std::string& text) {
    if (!combo_)
        return -1;
    if (row < 0 || row > combo_->count())
        row = combo_->count();
    // Inserting into an editable combo must not change what its edit field shows.
    const QSignalBlocker quiet(combo_);
    const QString shown = combo_->isEditable() ? combo_->lineEdit()->text() : QString();
    const bool modified = combo_->isEditable() && combo_->lineEdit()->isModified();
    const int selected = combo_->currentIndex();
    combo_->insertItem(row, ToQt(text));
    // The selection stays with its row, not its number: with row 2 selected, inserting at 1 moves
    // it to 3, and inserting at 3 leaves it at 2. Without a selection, -1 undoes the choice a
    // combo makes by itself when its first row arrives.
    combo_->setCurrentIndex(selected < 0 ? -1 : (selected >= row ? selected + 1 : selected));
    if (combo_->isEditable()) {
        combo_->lineEdit()->setText(shown);
        // setText clears the modified flag, so the saved one goes back after it.
        combo_->lineEdit()->setModified(modified);
    }
    return row;
}

std::string ComboBox::ItemText(int row) const {
    if (!combo_ || row < 0 || row >= combo_->count())
        return {};
    return FromQt(combo_->itemText(row));
}

void ComboBox::ResetContent() {
    if (!combo_)
        return;
    const QSignalBlocker quiet(combo_);
    const QString shown = combo_->isEditable() ? combo_->lineEdit()->text() : QString();
    const bool modified = combo_->isEditable() && combo_->lineEdit()->isModified();
    combo_->clear();
    if (combo_->isEditable()) {
        combo_->lineEdit()->setText(shown);
        combo_->lineEdit()->setModified(modified);
    }
}

int ComboBox::CurSel() const {
    return combo_ ? combo_->currentIndex() : -1;
}

void ComboBox::SetCurSel(int row) {
    if (!combo_)
        return;
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(row >= 0 && row < combo_->count() ? row : -1);
    if (combo_->isEditable() && combo_->currentIndex() < 0)
        combo_->lineEdit()->clear();
}

int ComboBox::SelectString(int start, const std::string& prefix) {
    if (!combo_)
        return -1;
    const int count = combo_->count();
    const QString wanted = ToQt(prefix);
    if (start < -1 || start >= count)
        start = -1;
    for (int step = 1; step <= count; ++step) {
        // With 3 rows, start 1 visits rows 2, 0 and 1; start -1 visits 0, 1 and 2.
        const int row = (start + step) % count;
        if (combo_->itemText(row).startsWith(wanted, Qt::CaseInsensitive)) {
            SetCurSel(row);
            return row;
        }
    }
    return -1;
}

} // namespace platform::ui
