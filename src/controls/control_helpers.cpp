/*
 * Reads and writes single controls, each found by its id through Find, which shows an error box
 * naming the calling function when there is no such control. Setters then do nothing, and getters
 * give 0, no value, or leave the caller's string alone. The history functions also turn a
 * tab-separated string into rows and back, with the oldest entry first in the string and last on
 * the screen. Spin buttons work in 16 bits, so their values are narrowed on the way in and widened
 * on the way out.
 */
#include "controls/control_helpers.h"

#include "controls/error_boxes.h"
#include "platform/translations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/up_down.h"
#include "util/messages.h"
#include "util/text.h"

#include <cstdint>
#include <vector>

using platform::ui::ComboBox;
using platform::ui::Control;
using platform::ui::UpDown;

namespace {

// The control, or none after the caller's own message.
Control Find(Form& dialog, int id, const char* function) {
    Control control = dialog.Item(id);
    // A translation of this text must keep %s before %d, since the arguments are matched by
    // position.
    if (!control)
        ErrorBox(platform::Translate("Messages", "%s: Control ID %d not found"), function, id);
    return control;
}

// Gives at least one entry: "a\tb" becomes "a" and "b", while an empty list becomes a single empty
// entry, which SaveComboBox has to clear away.
std::vector<std::string> SplitAtTabs(std::string_view list) {
    std::vector<std::string> entries;
    size_t begin = 0;
    for (;;) {
        const size_t tab = list.find('\t', begin);
        // Without a further tab the length is npos - begin, which is never less than what remains,
        // and substr cuts it to the end of the list.
        entries.emplace_back(list.substr(begin, tab - begin));
        if (tab == std::string_view::npos)
            return entries;
        begin = tab + 1;
    }
}

std::string JoinWithTabs(const std::vector<std::string>& entries) {
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i)
        joined += (i == 0 ? "" : "\t") + entries[i];
    return joined;
}

} // namespace

void Enable(Form& dialog, int id, bool enable) {
    if (Control control = Find(dialog, id, "Enable"))
        control.Enable(enable);
}

void Visible(Form& dialog, int id, bool visible) {
    if (Control control = Find(dialog, id, "Visible"))
        control.Show(visible);
}

// Any non-zero setting is brought down to 1, so no other number reaches the control as a check
// state.
void SetCheck(Form& dialog, int id, int checked) {
    if (Control control = Find(dialog, id, "SetCheck"))
        control.SetCheck(checked != 0 ? 1 : 0);
}

int GetCheck(Form& dialog, int id) {
    Control control = Find(dialog, id, "GetCheck");
    return control ? control.Check() : 0;
}

void SetCheckedButton(Form& dialog, int id, int index) {
    // A hand-edited index may be any number: the sum wraps as 32-bit arithmetic would, and names
    // no control.
    const int button = static_cast<int>(static_cast<uint32_t>(id) + static_cast<uint32_t>(index));
    if (Control control = Find(dialog, button, "SetCheckedButton"))
        control.SetCheck(1);
}

// A negative row, which would select nothing, shows the first one instead; a row past the end is
// handed on as it is.
void SetComboRow(Form& dialog, int id, int row) {
    if (Control control = Find(dialog, id, "SetComboRow"))
        ComboBox(control).SetCurSel(row < 0 ? 0 : row);
}

int GetComboRow(Form& dialog, int id) {
    Control control = Find(dialog, id, "GetComboRow");
    return control ? ComboBox(control).CurSel() : 0;
}

void SetComboItem(Form& dialog, int id, const std::string& text) {
    Control control = Find(dialog, id, "SetComboItem");
    if (!control)
        return;
    ComboBox combo(control);
    if (combo.SelectString(0, text) < 0)
        combo.SetCurSel(0);
}

void GetComboItem(Form& dialog, int id, std::string& buffer) {
    Control control = Find(dialog, id, "GetComboItem");
    if (!control)
        return;
    ComboBox combo(control);
    if (combo.CurSel() >= 0)
        buffer = combo.ItemText(combo.CurSel());
}

void LoadComboBox(Form& dialog, int id, std::optional<std::string_view> list,
                  std::optional<std::string_view> text, int limit) {
    Control control = Find(dialog, id, "LoadComboBox");
    if (!control)
        return;
    control.LimitText(limit);
    // Entries go on top of whatever the list holds, so it should be empty beforehand. For
    // "a\tb\tc" the rows end up as c, b, a.
    if (list) {
        ComboBox combo(control);
        for (const std::string& entry : SplitAtTabs(*list))
            combo.InsertString(0, entry); // the newest, last in the string, ends on top
    }
    if (text)
        control.SetText(std::string(*text));
}

// The value is stored even when it is empty, but an empty one never enters the history.
void SaveComboBox(Form& dialog, int id, std::string& list, std::string& text, int limit) {
    Control control = Find(dialog, id, "SaveComboBox");
    if (!control)
        return;
    text = FirstCharacters(control.Text(), limit);
    if (text.empty())
        return;
    std::vector<std::string> entries = SplitAtTabs(list);
    for (const std::string& entry : entries)
        if (EqualsIgnoringCase(entry, text))
            return; // a known value keeps its old place
    // Room is made before the new entry goes on the end: a, b, c, d, e and a new f become b, c, d,
    // e, f. An empty list came back from SplitAtTabs as one empty entry, which would otherwise
    // leave a stray tab in front.
    if (entries.size() >= 5)
        entries.erase(entries.begin());
    else if (list.empty())
        entries.clear();
    entries.push_back(text);
    // A hand-edited list may hold longer entries than typing allows: drop the oldest until the
    // list fits the room five typed entries take, in characters, whatever their script.
    const size_t room = 5 * static_cast<size_t>(limit) + 4;
    // With a limit of 10 the room is 5 * 10 + 4 = 54 characters, the 4 being the tabs between five
    // entries.
    std::string joined = JoinWithTabs(entries);
    // The last entry is the value just given, and the test on the size keeps the loop from
    // dropping it.
    while (CharacterCount(joined) > room && entries.size() > 1) {
        entries.erase(entries.begin());
        joined = JoinWithTabs(entries);
    }
    list = joined;
}

void SetText(Form& dialog, int id, const std::string& text, int limit) {
    Control control = Find(dialog, id, "SetText");
    if (!control)
        return;
    control.SetText(text);
    if (limit != 0)
        control.LimitText(limit);
}

std::optional<std::string> GetText(Form& dialog, int id, int limit) {
    Control control = Find(dialog, id, "GetText");
    // No value differs from an empty text here: SaveControls keeps the old setting for the first
    // and stores the second.
    if (!control)
        return std::nullopt;
    return FirstCharacters(control.Text(), limit > 0 ? limit : 0);
}

// Range, buddy and position are set in that order; when the buddy is missing the function stops
// after the range, with the position not set.
void SetUpDown(Form& dialog, int id, int position, int lower, int upper, int buddyId) {
    Control control = Find(dialog, id, "SetUpDown");
    if (!control)
        return;
    UpDown spin(control);
    spin.SetRange(static_cast<int16_t>(lower), static_cast<int16_t>(upper));
    if (buddyId != 0) {
        Control buddy = dialog.Item(buddyId);
        if (!buddy) {
            ErrorBox(
                platform::Translate("Messages", "SetUpDown: Control ID %d for BUDDY is not found"),
                buddyId);
            return;
        }
        spin.SetBuddy(buddy);
    }
    // Only the low 16 bits are handed over: 40000 goes in as 40000 - 65536 = -25536, and
    // GetUpDown's unsigned cast turns that into 40000 again.
    spin.SetPos(static_cast<int16_t>(static_cast<uint16_t>(position)));
}

int GetUpDown(Form& dialog, int id) {
    Control control = Find(dialog, id, "GetUpDown");
    return control ? static_cast<uint16_t>(UpDown(control).Pos()) : 0;
}
