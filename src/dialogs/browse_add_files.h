// The add-files picker: appends chosen files, relative to the IWAD folder where possible, to a
// combo box's text of at most `limit` characters.
#pragma once

#include "platform/ui/form.h"
#include "settings/settings.h"

// The picker starts in the folder of the IWAD that `settings` select.
void BrowseAddFiles(platform::ui::Form& window, int comboId, int limit, const Settings& settings);
