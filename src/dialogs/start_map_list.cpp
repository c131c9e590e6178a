#include "dialogs/start_map_list.h"

#include "launch/game_slots.h"
#include "platform/ui/combo_box.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

void ShowMapList(platform::ui::Form& dialog, int comboId, const std::string& addFiles,
                 const std::string& stored) {
    FillMapList(dialog, comboId, addFiles);
    // An empty name would match the second map first.
    if (IsBlank(stored))
        SetComboRow(dialog, comboId, 0);
    else
        SetComboItem(dialog, comboId, stored);
}

void UpdateMapList(platform::ui::Form& dialog, int comboId, const std::string& addFiles) {
    platform::ui::ComboBox combo(dialog.Item(comboId));
    const std::string chosen = combo.ItemText(combo.CurSel());
    combo.ResetContent();
    {
        const QuietSlotSelection quiet;
        FillMapList(dialog, comboId, addFiles);
    }
    int row = 0;
    while (row < combo.Count() && combo.ItemText(row) != chosen)
        ++row;
    combo.SetCurSel(row < combo.Count() ? row : 0);
}
