#include "dialogs/response_file_box.h"

#include "launch/response_preview.h"
#include "settings/control_helpers.h"

#include <string>

void ShowResponseFile(platform::ui::Form& dialog, int id, const std::function<void()>& store,
                      bool multiplayer) {
    const std::string text = PreviewArgumentFile(store, multiplayer, false);
    // An unchanged text keeps its scroll position and what the user selected in it.
    if (dialog.Item(id).Text() != text)
        SetText(dialog, id, text, 0);
}
