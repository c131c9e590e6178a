// The read-only box of the single map dialog and the multiplayer pages that shows the response
// file their OK would lead to.
#pragma once

#include "platform/ui/form.h"

#include <functional>

// Shows in box `id` of `dialog` what WriteArgumentFile writes for a single-map (`multiplayer`
// false) or multiplayer launch with the settings as `store` leaves them: `store` moves the
// dialog's controls into the settings as its OK does. Every setting is put back afterwards, so
// nothing `store` changed stays.
void ShowResponseFile(platform::ui::Form& dialog, int id, const std::function<void()>& store,
                      bool multiplayer);
