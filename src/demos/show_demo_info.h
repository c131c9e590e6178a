// The demos dialog's summary of the selected demo.
#pragma once

#include "platform/ui/form.h"

#include <string>

// Sets the summary of the demo at `path` as the text of control `id` of `dialog`. True on
// success; false after a message, the control keeping its text.
bool ShowDemoInfo(const std::string& path, platform::ui::Form& dialog, int id);
