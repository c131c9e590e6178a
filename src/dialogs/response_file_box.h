// The read-only box of the single map dialog and the multiplayer pages that shows the response
// file their OK would lead to.
#pragma once

#include "platform/ui/form.h"
#include "settings/settings.h"

#include <optional>
#include <string>

// Shows in box `id` of `dialog` what WriteArgumentFile writes for a single-map (`multiplayer`
// false) or multiplayer launch with `settings`: a copy of the settings the dialog's controls
// were stored into as its OK stores them. `iwadFolder` is what IwadFolderOfEngineElsewhere gave
// when the dialog opened (ResponseFileIwadFolder): finding it out makes a file in the IWAD's
// folder, too much for every key.
void ShowResponseFile(platform::ui::Form& dialog, int id, const Settings& settings,
                      bool multiplayer, const std::optional<std::string>& iwadFolder);

// The IWAD's folder of the slot `settings` select when the engine would run elsewhere, for
// ShowResponseFile; a selection out of range is not reported again here.
std::optional<std::string> ResponseFileIwadFolder(const Settings& settings);
