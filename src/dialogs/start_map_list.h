// The start map list of the single map dialog and the server page: the maps of the game data
// in use, following the add-on files as the user changes them.
#pragma once

#include "platform/ui/form.h"
#include "settings/settings.h"

#include <string>

// Fills combo box `comboId` with the maps of the game `settings` select and of `addFiles`, and
// selects the stored map `stored` (the first that begins with it); the first map when none is
// stored.
void ShowMapList(const Settings& settings, platform::ui::Form& dialog, int comboId,
                 const std::string& addFiles, const std::string& stored);

// Fills the list anew for changed add-on files: the chosen map stays chosen when the new list
// holds it, else the first map is.
void UpdateMapList(const Settings& settings, platform::ui::Form& dialog, int comboId,
                   const std::string& addFiles);
