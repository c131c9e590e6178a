// The response file a dialog's OK would lead to, shown while the user still works in it.
#pragma once

#include <functional>
#include <string>

// The text WriteArgumentFile writes for a launch without a demo, with the settings as `store`
// leaves them: `store` moves the dialog's controls into the settings as its OK does. Every
// setting is put back afterwards, so nothing `store` changed stays.
std::string PreviewArgumentFile(const std::function<void()>& store, bool multiplayer,
                                bool skipSingleMap);
