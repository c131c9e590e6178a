/*
 * Runs the open-file dialog for one file and checks the answer. Cancelling, an overlong path and a
 * file that cannot be run all return none, but only the last brings up an error here.
 */
#include "dialogs/browse_for_file.h"

#include "controls/error_boxes.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "platform/ui/file_dialog.h"
#include "util/messages.h"
#include "util/text.h"

#include <vector>

namespace {

// Inclusive and counted in characters: 259 pass, 260 do not.
constexpr size_t kLongestPath = 259;

} // namespace

std::optional<std::string> BrowseForFile(platform::ui::Form* owner, const std::string& path,
                                         const std::string& filter, bool executablesOnly) {
    platform::ui::OpenFileRequest request;
    request.filter = platform::Translate("FileDialogs", filter.c_str());
    request.start = path;
    request.executablesOnly = executablesOnly;
    const std::vector<std::string> chosen = platform::ui::GetOpenFileNames(request, owner);
    // The empty test must come first, since front() needs an element.
    if (chosen.empty() || CharacterCount(chosen.front()) > kLongestPath)
        return std::nullopt;
    // The dialog offers programs only, but takes any name typed into it.
    if (executablesOnly && !platform::IsProgramFile(chosen.front())) {
        ErrorBox(
            platform::Translate("Messages", "This file is not a program that can be run:\r\n%s"),
            chosen.front().c_str());
        return std::nullopt;
    }
    return chosen.front();
}
