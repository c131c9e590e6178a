// A dialog's plain controls and the settings they show, as one table: loading and saving walk the
// same rows, so a control and its setting are written once. Controls with logic of their own
// (enabling, map lists, shifted rows) stay in the dialog's code.
#pragma once

#include "platform/ui/form.h"
#include "settings/settings.h"

#include <cstdint>
#include <span>
#include <string>

using platform::ui::Form;

enum class BindingKind {
    Check,    // check box: non-zero checks it
    ComboRow, // drop-down list: the setting is the row
    Text,     // edit: shown whole, stored cut to the setting's longest
    History,  // history combo: value and list, typing limited to the value's longest
    EitherOr, // two buttons for 0 and 1: stored as 0 only when the first is checked
    UpDown,   // spin button with its buddy edit and range
};

// Each row names its settings as members of Settings; Text and History rows take their limit
// from the setting's row of the settings table.
struct ControlBinding {
    using Number = int32_t Settings::*;
    using Text = std::string Settings::*;

    int id;
    BindingKind kind;
    Number number = nullptr; // Check, ComboRow, EitherOr, UpDown
    Text text = nullptr;     // Text, History: the value
    Text list = nullptr;     // History: the tab-separated entries
    int other = 0;           // EitherOr: the button for 1; UpDown: the buddy
    int lower = 0;           // UpDown: the range
    int upper = 0;
};

constexpr ControlBinding BindCheck(int id, ControlBinding::Number setting) {
    return {id, BindingKind::Check, setting};
}
constexpr ControlBinding BindComboRow(int id, ControlBinding::Number setting) {
    return {id, BindingKind::ComboRow, setting};
}
constexpr ControlBinding BindText(int id, ControlBinding::Text setting) {
    return {id, BindingKind::Text, nullptr, setting};
}
constexpr ControlBinding BindHistory(int id, ControlBinding::Text list,
                                     ControlBinding::Text value) {
    return {id, BindingKind::History, nullptr, value, list};
}
constexpr ControlBinding BindEitherOr(int first, int second, ControlBinding::Number setting) {
    return {first, BindingKind::EitherOr, setting, nullptr, nullptr, second};
}
constexpr ControlBinding BindUpDown(int id, ControlBinding::Number setting, int lower, int upper,
                                    int buddy) {
    return {id, BindingKind::UpDown, setting, nullptr, nullptr, buddy, lower, upper};
}

// Shows each row's setting of `settings` in its control, in the table's order.
void LoadControls(Form& dialog, std::span<const ControlBinding> table, const Settings& settings);
// Stores each row's control in its setting of `settings`, in the table's order.
void SaveControls(Form& dialog, std::span<const ControlBinding> table, Settings& settings);
