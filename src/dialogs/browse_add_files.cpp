#include "dialogs/browse_add_files.h"

#include "controls/control_helpers.h"
#include "controls/error_boxes.h"
#include "launch/game_slots.h"
#include "launch/response_file.h"
#include "platform/translations.h"
#include "platform/ui/file_dialog.h"
#include "util/messages.h"
#include "util/paths.h"
#include "util/text.h"

void BrowseAddFiles(platform::ui::Form& window, int comboId, int limit, const Settings& settings) {
    std::string text = GetText(window, comboId, limit).value_or("");

    // Ends with '/', so it also serves as the prefix cut from the chosen paths.
    platform::ShowMessages(SlotSelectionMessages(settings));
    const std::string folder = DirectoryOf(CurrentIwadPath(settings));
    platform::ui::OpenFileRequest request;
    request.filter = platform::Translate(
        "FileDialogs", "Zarn add-on files (*.deh;*.wad)|*.deh; *.wad|WAD Files (*.wad)|*.wad|"
                       "Dehacked Files (*.deh)|*.deh|All Files (*.*)|*.*||");
    request.start = folder;
    request.multiSelect = true;
    const std::vector<std::string> files = platform::ui::GetOpenFileNames(request, &window);
    if (files.empty())
        return;

    for (const std::string& path : files) {
        const std::string name =
            StartsWithIgnoringCase(path, folder) ? path.substr(folder.size()) : path;
        if (!CanPassFileName(name)) {
            platform::ShowMessage(
                {UnpassableNameText(path,
                                    platform::Translate("Messages", "The file is not added.")),
                 platform::MessageIcon::Error});
            continue;
        }
        // Quoted when it holds a blank: the text in the box is what reaches the engine.
        const std::string added = ResponseFileName(name);
        if (!text.empty() && text.back() != ' ')
            text += ' ';
        // The full path counts, even when only its part below the IWAD folder is added, and so
        // do the quotes around it.
        const size_t counted = CharacterCount(path) + added.size() - name.size();
        if (CharacterCount(text) + counted > static_cast<size_t>(limit)) {
            ErrorBox(platform::Translate(
                "Messages", "There are too many files selected, try to free some space in\r\n"
                            "the additional files text box"));
            break;
        }
        text += added;
    }
    SetText(window, comboId, text, 0);
}
