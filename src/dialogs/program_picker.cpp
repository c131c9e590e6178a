/*
 * Chooses where the open-file dialog for an engine's program starts, then runs that dialog. A
 * known program wins over the folder list, which is tried in order.
 */
#include "dialogs/program_picker.h"

#include "dialogs/browse_for_file.h"
#include "platform/safe_files.h"
#include "util/paths.h"

namespace {

// A link to a folder counts (/usr/games often is one): the picker follows it.
bool IsFolder(const std::string& path) {
    // The added "/." makes the system resolve a link before it reports the kind.
    return platform::KindOf(path + "/.") == platform::FileKind::Directory;
}

} // namespace

std::string ProgramPickerStart(const std::string& program,
                               const std::vector<std::string>& folders) {
    if (!program.empty() && IsFolder(DirectoryOf(program)))
        return program;
    for (const std::string& folder : folders) {
        if (IsFolder(folder))
            return folder;
    }
    return std::string();
}

std::optional<std::string> BrowseForProgram(platform::ui::Form* owner, const std::string& program) {
    return BrowseForFile(owner, ProgramPickerStart(program), kProgramFilter, true);
}
