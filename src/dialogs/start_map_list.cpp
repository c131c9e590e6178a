/*
 * Fills the start map combo box and keeps a row selected in it. The first fill shows the messages
 * about the game selection and picks the stored map; later refills leave those messages out and
 * keep the chosen map by its full name.
 */
#include "dialogs/start_map_list.h"

#include "controls/control_helpers.h"
#include "launch/game_slots.h"
#include "platform/ui/combo_box.h"
#include "settings/settings.h"

namespace {

// Appends only; a refill has to clear the box first.
void AddMaps(platform::ui::Form& dialog, int comboId, const std::vector<std::string>& maps) {
    platform::ui::ComboBox combo(dialog.Item(comboId));
    for (const std::string& name : maps)
        combo.AddString(name);
}

} // namespace

void ShowMapList(const Settings& settings, platform::ui::Form& dialog, int comboId,
                 const std::string& addFiles, const std::string& stored) {
    // A selection out of range is told once, when the list is first filled.
    platform::ShowMessages(SlotSelectionMessages(settings));
    AddMaps(dialog, comboId, StartMaps(settings, addFiles));
    // An empty name would match the second map first.
    if (IsBlank(stored))
        SetComboRow(dialog, comboId, 0);
    else
        SetComboItem(dialog, comboId, stored);
}

void UpdateMapList(const Settings& settings, platform::ui::Form& dialog, int comboId,
                   const std::string& addFiles) {
    platform::ui::ComboBox combo(dialog.Item(comboId));
    // Read before ResetContent, which drops the rows and the selection.
    const std::string chosen = combo.ItemText(combo.CurSel());
    combo.ResetContent();
    AddMaps(dialog, comboId, StartMaps(settings, addFiles));
    int row = 0;
    while (row < combo.Count() && combo.ItemText(row) != chosen)
        ++row;
    // A full pass without a match leaves row at Count(), which stands for not found, and row 0 is
    // taken.
    combo.SetCurSel(row < combo.Count() ? row : 0);
}
