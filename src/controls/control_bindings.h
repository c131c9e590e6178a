// A dialog's plain controls and the settings they show, as one table: loading and saving walk the
// same rows, so a control and its setting are written once, with what the control needs beside
// them (its range, its tooltip). Controls with logic of their own (enabling, map lists, shifted
// rows) stay in the dialog's code.
#pragma once

#include "platform/ui/form.h"
#include "settings/settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using platform::ui::Form;

enum class BindingKind {
    Check,    // check box: non-zero checks it
    ComboRow, // drop-down list: the setting is the row
    Text,     // edit: shown whole, stored cut to the setting's longest
    History,  // history combo: value and list, typing limited to the value's longest
    EitherOr, // two buttons for 0 and 1: stored as 0 only when the first is checked
    Radios,   // a run of buttons for 0, 1, ...: stored as the first checked, kept when none is
    UpDown,   // spin button with its buddy edit and range
};

// Each row names its settings as members of Settings; Text and History rows take their limit
// from the setting's row of the settings table, the one place that names it.
struct ControlBinding {
    using Number = int32_t Settings::*;
    using Text = std::string Settings::*;

    int id;
    BindingKind kind;
    Number number = nullptr;   // Check, ComboRow, EitherOr, Radios, UpDown
    Text text = nullptr;       // Text, History: the value
    Text list = nullptr;       // History: the tab-separated entries
    int other = 0;             // EitherOr: the button for 1; UpDown: the buddy; Radios: the count
    int lower = 0;             // UpDown: the range
    int upper = 0;             //
    const char* tip = nullptr; // the tooltip of control `id`, given as the dialog opens
};

constexpr ControlBinding BindCheck(int id, ControlBinding::Number setting,
                                   const char* tip = nullptr) {
    return {.id = id, .kind = BindingKind::Check, .number = setting, .tip = tip};
}
constexpr ControlBinding BindComboRow(int id, ControlBinding::Number setting,
                                      const char* tip = nullptr) {
    return {.id = id, .kind = BindingKind::ComboRow, .number = setting, .tip = tip};
}
constexpr ControlBinding BindText(int id, ControlBinding::Text setting, const char* tip = nullptr) {
    return {.id = id, .kind = BindingKind::Text, .text = setting, .tip = tip};
}
constexpr ControlBinding BindHistory(int id, ControlBinding::Text list, ControlBinding::Text value,
                                     const char* tip = nullptr) {
    return {.id = id, .kind = BindingKind::History, .text = value, .list = list, .tip = tip};
}
constexpr ControlBinding BindEitherOr(int first, int second, ControlBinding::Number setting,
                                      const char* tip = nullptr) {
    return {
        .id = first, .kind = BindingKind::EitherOr, .number = setting, .other = second, .tip = tip};
}
// Buttons `first` to `first` + `count` - 1.
constexpr ControlBinding BindRadios(int first, int count, ControlBinding::Number setting,
                                    const char* tip = nullptr) {
    return {
        .id = first, .kind = BindingKind::Radios, .number = setting, .other = count, .tip = tip};
}
constexpr ControlBinding BindUpDown(int id, ControlBinding::Number setting, int lower, int upper,
                                    int buddy, const char* tip = nullptr) {
    return {.id = id,
            .kind = BindingKind::UpDown,
            .number = setting,
            .other = buddy,
            .lower = lower,
            .upper = upper,
            .tip = tip};
}

// Sets each row's control up (range, typing limit, tooltip) and shows its setting of
// `settings`, in the table's order.
void LoadControls(Form& dialog, std::span<const ControlBinding> table, const Settings& settings);
// Stores each row's control in its setting of `settings`, in the table's order.
void SaveControls(Form& dialog, std::span<const ControlBinding> table, Settings& settings);

// The controls a row shows its setting in: both buttons of an either-or, every button of a run,
// a spin and its buddy.
std::vector<int> BoundControls(const ControlBinding& row);
// Enables or disables all of a row's controls, for a setting that does not apply at the moment.
void EnableBinding(Form& dialog, const ControlBinding& row, bool enable);
// Gives all of a row's controls the tooltip `tip` (why the row is disabled, say); none gives
// them back what they opened with.
void SetBindingToolTip(Form& dialog, const ControlBinding& row,
                       const std::optional<std::string>& tip);
