// The start map list of the single map dialog and the server page: the maps of the game data
// in use, following the add-on files as the user changes them.
#pragma once

#include "platform/ui/form.h"

#include <string>

// Fills combo box `comboId` with the maps of the selected game and of `addFiles`, and selects
// the stored map `stored` (the first that begins with it); the first map when none is stored.
void ShowMapList(platform::ui::Form& dialog, int comboId, const std::string& addFiles,
                 const std::string& stored);

// Fills the list anew for changed add-on files: the chosen map stays chosen when the new list
// holds it, else the first map is.
void UpdateMapList(platform::ui::Form& dialog, int comboId, const std::string& addFiles);
