/*
 * Walks a table of rows and moves each value between a member of Settings and the controls the row
 * names, using the helpers that find a control by its id. Loading and saving switch over the same
 * kinds, so a new kind needs a case in both, and one in BoundControls if it has more than one
 * control. The kind decides which member pointers are followed, and those must not be null.
 * Enabling and tooltips go through BoundControls, so they reach the whole group.
 */
#include "controls/control_bindings.h"

#include "controls/control_helpers.h"
#include "platform/translations.h"
#include "settings/settings.h"

void LoadControls(Form& dialog, std::span<const ControlBinding> table, const Settings& settings) {
    for (const ControlBinding& row : table) {
        switch (row.kind) {
        case BindingKind::Check:
            SetCheck(dialog, row.id, settings.*row.number);
            break;
        case BindingKind::ComboRow:
            SetComboRow(dialog, row.id, settings.*row.number);
            break;
        // The limit of 0 sets none on the edit, so a longer text is shown whole; SaveControls cuts
        // it.
        case BindingKind::Text:
            SetText(dialog, row.id, settings.*row.text, 0);
            break;
        case BindingKind::History:
            LoadComboBox(dialog, row.id, settings.*row.list, settings.*row.text,
                         TextLimit(row.text));
            break;
        // Both buttons are set from the value, so 2, say, checks neither; saved like that, it
        // becomes 1, as the first button is not checked.
        case BindingKind::EitherOr:
            SetCheck(dialog, row.id, settings.*row.number == 0);
            SetCheck(dialog, row.other, settings.*row.number == 1);
            break;
        case BindingKind::Radios:
            // A value outside the run (hand-edited settings) checks no button.
            for (int i = 0; i < row.other; ++i)
                SetCheck(dialog, row.id + i, settings.*row.number == i);
            break;
        case BindingKind::UpDown:
            SetUpDown(dialog, row.id, settings.*row.number, row.lower, row.upper, row.other);
            break;
        }
        // Only control `id` gets the row's own tip, not the other buttons or the buddy;
        // SetBindingToolTip restores the same state.
        if (row.tip)
            dialog.Item(row.id).SetToolTip(platform::Translate("ToolTips", row.tip));
    }
}

void SaveControls(Form& dialog, std::span<const ControlBinding> table, Settings& settings) {
    for (const ControlBinding& row : table) {
        switch (row.kind) {
        case BindingKind::Check:
            settings.*row.number = GetCheck(dialog, row.id);
            break;
        case BindingKind::ComboRow:
            settings.*row.number = GetComboRow(dialog, row.id);
            break;
        case BindingKind::Text:
            // A missing control leaves the setting as it was.
            settings.*row.text =
                GetText(dialog, row.id, TextLimit(row.text)).value_or(settings.*row.text);
            break;
        case BindingKind::History:
            SaveComboBox(dialog, row.id, settings.*row.list, settings.*row.text,
                         TextLimit(row.text));
            break;
        case BindingKind::EitherOr:
            settings.*row.number = GetCheck(dialog, row.id) ? 0 : 1;
            break;
        // With three buttons and the second checked, 1 is stored. With none checked the loop ends
        // without a store, so a value outside the run survives being loaded and saved.
        case BindingKind::Radios:
            for (int i = 0; i < row.other; ++i) {
                if (GetCheck(dialog, row.id + i) != 0) {
                    settings.*row.number = i;
                    break;
                }
            }
            break;
        case BindingKind::UpDown:
            settings.*row.number = GetUpDown(dialog, row.id);
            break;
        }
    }
}

std::vector<int> BoundControls(const ControlBinding& row) {
    std::vector<int> ids{row.id};
    switch (row.kind) {
    case BindingKind::EitherOr:
        ids.push_back(row.other);
        break;
    // Starts at 1 because row.id is in the list already: a count of 3 gives id, id + 1 and id + 2.
    case BindingKind::Radios:
        for (int i = 1; i < row.other; ++i)
            ids.push_back(row.id + i);
        break;
    // A buddy of 0 stands for none, as in SetUpDown, and must not be looked up as a control.
    case BindingKind::UpDown:
        if (row.other != 0)
            ids.push_back(row.other);
        break;
    default:
        break;
    }
    return ids;
}

void EnableBinding(Form& dialog, const ControlBinding& row, bool enable) {
    for (int id : BoundControls(row))
        Enable(dialog, id, enable);
}

void SetBindingToolTip(Form& dialog, const ControlBinding& row,
                       const std::optional<std::string>& tip) {
    for (int id : BoundControls(row)) {
        // What the control opened with: the row's tip for its first control, an empty text for the
        // others.
        const char* own = id == row.id && row.tip ? platform::Translate("ToolTips", row.tip) : "";
        dialog.Item(id).SetToolTip(tip ? *tip : own);
    }
}
