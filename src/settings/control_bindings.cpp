/*
 * Moves values between a dialog's controls and the variables a binding table points to.
 * LoadControls fills the controls and SaveControls reads them back, both in table order with one
 * case for each kind. The two must stay in step: a kind added to one switch needs its case in the
 * other.
 */
#include "settings/control_bindings.h"

#include "settings/control_helpers.h"
#include "settings/settings.h"

void LoadControls(Form& dialog, std::span<const ControlBinding> table) {
    for (const ControlBinding& row : table) {
        switch (row.kind) {
        case BindingKind::Check:
            SetCheck(dialog, row.id, *row.number);
            break;
        case BindingKind::ComboRow:
            SetComboRow(dialog, row.id, *row.number);
            break;
        case BindingKind::Text:
            SetText(dialog, row.id, *row.text, 0);
            break;
        case BindingKind::History:
            LoadComboBox(dialog, row.id, *row.list, *row.text, TextLimit(*row.text));
            break;
        // One number drives two buttons: 0 checks row.id, 1 checks row.other.
        case BindingKind::EitherOr:
            SetCheck(dialog, row.id, *row.number == 0);
            SetCheck(dialog, row.other, *row.number == 1);
            break;
        // Here row.other is no second button but the last argument of SetUpDown.
        case BindingKind::UpDown:
            SetUpDown(dialog, row.id, *row.number, row.lower, row.upper, row.other);
            break;
        }
    }
}

// The table is const, yet the settings change: its rows hold pointers to them.
void SaveControls(Form& dialog, std::span<const ControlBinding> table) {
    for (const ControlBinding& row : table) {
        switch (row.kind) {
        case BindingKind::Check:
            *row.number = GetCheck(dialog, row.id);
            break;
        case BindingKind::ComboRow:
            *row.number = GetComboRow(dialog, row.id);
            break;
        case BindingKind::Text:
            // A missing control leaves the setting as it was.
            *row.text = GetText(dialog, row.id, TextLimit(*row.text)).value_or(*row.text);
            break;
        case BindingKind::History:
            SaveComboBox(dialog, row.id, *row.list, *row.text, TextLimit(*row.text));
            break;
        // The first button alone decides: checked stores 0, anything else 1.
        case BindingKind::EitherOr:
            *row.number = GetCheck(dialog, row.id) ? 0 : 1;
            break;
        case BindingKind::UpDown:
            *row.number = GetUpDown(dialog, row.id);
            break;
        }
    }
}
