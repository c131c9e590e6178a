/*
 * Ties the engine drop-down to the program path. Row i of the drop-down is engine i of the list
 * EnginesWithProgram returns, so showing and reading both build that list again instead of keeping
 * it, and the path is what goes in and out.
 */
#include "dialogs/engine_row.h"

#include "dialogs/engines_dialog.h"
#include "launch/engine_choice.h"
#include "platform/ui/combo_box.h"

namespace {

// The path must match exactly, the first match wins, and -1 stands for no row.
int RowOfProgram(const EngineList& engines, const std::string& program) {
    for (size_t i = 0; i < engines.engines.size(); ++i) {
        if (engines.engines[i].program == program)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

void ShowEngineChoice(platform::ui::Form& dialog, int comboId, const EngineList& list,
                      const std::string& program) {
    const EngineList engines = EnginesWithProgram(list, program);
    platform::ui::ComboBox combo(dialog.Item(comboId));
    combo.ResetContent();
    for (const Engine& engine : engines.engines)
        combo.AddString(engine.name);
    combo.SetCurSel(RowOfProgram(engines, program));
}

std::string ChosenEngineProgram(platform::ui::Form& dialog, int comboId, const EngineList& list,
                                const std::string& program) {
    const EngineList engines = EnginesWithProgram(list, program);
    const int row = platform::ui::ComboBox(dialog.Item(comboId)).CurSel();
    if (row < 0 || static_cast<size_t>(row) >= engines.engines.size())
        return program;
    return engines.engines[static_cast<size_t>(row)].program;
}

std::string EditEngines(platform::ui::Form* owner, EngineList& list, const std::string& program) {
    // The engine in use is in the list the player sees, as a row of its own to change.
    EngineList engines = EnginesWithProgram(list, program);
    // The dialog works on the local list, so Cancel also drops an engine that was added just for
    // display.
    CEnginesDlg dialog(engines, RowOfProgram(engines, program), owner);
    if (dialog.DoModal() != platform::ui::kIdOk)
        return program;
    list = engines;
    // The changed list is kept even when the engine in use was removed from it.
    if (dialog.m_inUse < 0)
        return program;
    return engines.engines[static_cast<size_t>(dialog.m_inUse)].program;
}
