// The game setup's engine row: the drop-down of the player's engines beside the program field,
// and the button that opens their list.
#pragma once

#include "platform/ui/form.h"
#include "settings/engine_list.h"

#include <string>

// Fills drop-down `comboId` with the engines of `list` and the engine of `program` (added with
// the defaults when the list does not hold it), the latter selected.
void ShowEngineChoice(platform::ui::Form& dialog, int comboId, const EngineList& list,
                      const std::string& program);

// The program of the engine chosen in drop-down `comboId`, filled by ShowEngineChoice with the
// same `list` and `program`; `program` when none is chosen.
std::string ChosenEngineProgram(platform::ui::Form& dialog, int comboId, const EngineList& list,
                                const std::string& program);

// Opens the engines dialog on `list`, the engine of `program` first; on OK `list` holds the
// changes and the program of the engine in use is returned (the engine of `program` renamed or
// changed), `program` when it was removed.
std::string EditEngines(platform::ui::Form* owner, EngineList& list, const std::string& program);
