// Moving values between a dialog's controls and the settings: small functions that address a
// control by resource number and complain, naming themselves, when it is missing.
#pragma once

#include "platform/ui/form.h"

#include <optional>
#include <string>
#include <string_view>

using platform::ui::Form;

void Enable(Form& dialog, int id, bool enable);
void Visible(Form& dialog, int id, bool visible);
void SetCheck(Form& dialog, int id, int checked);
int GetCheck(Form& dialog, int id);
// Checks button `id` + `index`; the other buttons of the group are left as they are.
void SetCheckedButton(Form& dialog, int id, int index);
void SetComboRow(Form& dialog, int id, int row);
int GetComboRow(Form& dialog, int id);
// Selects the first row from row 1 on (row 0 last) that begins with `text`, case ignored;
// row 0 when none does.
void SetComboItem(Form& dialog, int id, const std::string& text);
// The selected row's text; `buffer` is left as it was when no row is selected.
void GetComboItem(Form& dialog, int id, std::string& buffer);

// History lists: `list` holds up to five tab-separated entries, oldest first.
void LoadComboBox(Form& dialog, int id, std::optional<std::string_view> list,
                  std::optional<std::string_view> text, int limit);
void SaveComboBox(Form& dialog, int id, std::string& list, std::string& text, int limit);

// A non-zero `limit` also limits typing to that many characters.
void SetText(Form& dialog, int id, const std::string& text, int limit);
// At most `limit` characters of the control's text; none when the control is missing.
std::optional<std::string> GetText(Form& dialog, int id, int limit);

void SetUpDown(Form& dialog, int id, int position, int lower, int upper, int buddyId);
int GetUpDown(Form& dialog, int id); // the position as an unsigned 16-bit value
