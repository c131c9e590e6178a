#include "dialogs/response_file_box.h"

#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/response_file.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

#include <sstream>
#include <string>

void ShowResponseFile(platform::ui::Form& dialog, int id, const std::function<void()>& store,
                      bool multiplayer, const std::optional<std::string>& iwadFolder) {
    const Settings saved = TheSettings();
    store();
    std::ostringstream text;
    {
        const QuietSlotSelection quiet;
        WriteArgumentFile(text, nullptr,
                          multiplayer ? LaunchMode::Multiplayer : LaunchMode::SingleMap,
                          iwadFolder);
    }
    TheSettings() = saved;
    // An unchanged text keeps its scroll position and what the user selected in it.
    if (dialog.Item(id).Text() != text.str())
        SetText(dialog, id, text.str(), 0);
}

std::optional<std::string> ResponseFileIwadFolder() {
    const QuietSlotSelection quiet;
    return IwadFolderOfEngineElsewhere(CurrentIwadPath());
}
