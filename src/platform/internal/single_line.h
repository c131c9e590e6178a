// Single-line text fields (line edits and the edit fields of combo boxes).
#pragma once

class QComboBox;
class QLineEdit;

namespace platform::ui {

// What the user puts into the field never holds a line break: a pasted or dropped CR or LF
// becomes a blank, so a value can never split a line of a file it is written to.
void KeepOnOneLine(QLineEdit* edit);

// A history combo keeps exactly what the user types: no inline completion, and Enter never
// swaps the text for a row that differs only in letter case.
void KeepTypedText(QComboBox* combo);

} // namespace platform::ui
