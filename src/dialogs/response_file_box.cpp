#include "dialogs/response_file_box.h"

#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/response_file.h"
#include "settings/control_helpers.h"

#include <sstream>
#include <string>

void ShowResponseFile(platform::ui::Form& dialog, int id, const Settings& settings,
                      bool multiplayer, const std::optional<std::string>& iwadFolder) {
    std::ostringstream text;
    WriteArgumentFile(text, WithQuietSlotSelection(settings), nullptr,
                      multiplayer ? LaunchMode::Multiplayer : LaunchMode::SingleMap, iwadFolder);
    // An unchanged text keeps its scroll position and what the user selected in it.
    if (dialog.Item(id).Text() != text.str())
        SetText(dialog, id, text.str(), 0);
}

std::optional<std::string> ResponseFileIwadFolder(const Settings& settings) {
    return IwadFolderOfEngineElsewhere(CurrentIwadPath(WithQuietSlotSelection(settings)));
}
