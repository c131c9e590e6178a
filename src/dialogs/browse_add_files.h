// The add-files picker: appends chosen files, relative to the IWAD folder where possible, to a
// combo box's text of at most `limit` characters.
#pragma once

#include "platform/ui/form.h"

void BrowseAddFiles(platform::ui::Form& window, int comboId, int limit);
