// The read-only box of the single map dialog and the multiplayer pages that shows the response
// file their OK would lead to.
#pragma once

#include "launch/launch_plan.h"
#include "platform/ui/form.h"
#include "settings/settings.h"

// The request of a single-map (`multiplayer` false) or multiplayer launch.
LaunchRequest PreviewRequest(bool multiplayer);

// The facts the preview plans with, gathered when the dialog opens: finding them out asks the
// system about the IWAD's folder, too much for every key. A selection out of range is not
// reported again here.
LaunchFacts PreviewFacts(const Settings& settings, bool multiplayer);

// The plan that the preview shows for `settings`, a copy of the settings the dialog's controls
// were stored into as its OK stores them.
LaunchPlan PreviewPlan(const Settings& settings, bool multiplayer, const LaunchFacts& facts);

// Shows in box `id` of `dialog` the response file of PreviewPlan.
void ShowResponseFile(platform::ui::Form& dialog, int id, const Settings& settings,
                      bool multiplayer, const LaunchFacts& facts);
