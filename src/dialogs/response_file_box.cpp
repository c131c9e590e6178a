#include "dialogs/response_file_box.h"

#include "controls/control_helpers.h"
#include "launch/game_slots.h"

#include <string>

LaunchRequest PreviewRequest(bool multiplayer) {
    return {multiplayer ? LaunchMode::Multiplayer : LaunchMode::SingleMap, std::nullopt};
}

LaunchFacts PreviewFacts(const Settings& settings, bool multiplayer) {
    return GatherLaunchFacts(WithQuietSlotSelection(settings), PreviewRequest(multiplayer),
                             FolderUse::Look);
}

LaunchPlan PreviewPlan(const Settings& settings, bool multiplayer, const LaunchFacts& facts) {
    // The IWAD is the facts' own: a selection out of range was read quietly there.
    return PlanLaunch(settings, PreviewRequest(multiplayer), facts);
}

void ShowResponseFile(platform::ui::Form& dialog, int id, const Settings& settings,
                      bool multiplayer, const LaunchFacts& facts) {
    const std::string text = PreviewPlan(settings, multiplayer, facts).responseText;
    // An unchanged text keeps its scroll position and what the user selected in it.
    if (dialog.Item(id).Text() != text)
        SetText(dialog, id, text, 0);
}
