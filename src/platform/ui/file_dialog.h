// The open-file dialog.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

class Form;

struct OpenFileRequest {
    // "description|pattern|description|pattern||"; a pattern may list several, separated by
    // ';'. The first filter is preselected. Patterns ignore letter case; "*.*" is every file.
    std::string filter;
    // A folder to start in, or a file to start at (its folder, with its name preselected).
    std::string start;
    bool multiSelect = false;
    // Offer only files that can be run (and folders), in the toolkit's own dialog: the
    // desktop's cannot filter so. A name typed in may still be any file's.
    bool executablesOnly = false;
    std::string title; // empty: the platform's own
};

// The chosen files, each of which exists, as absolute paths in the order the dialog gives them;
// empty when the user cancels.
std::vector<std::string> GetOpenFileNames(const OpenFileRequest& request, Form* owner = nullptr);

// The (description, patterns) pairs of a filter string; patterns are split at ';' and blanks.
std::vector<std::pair<std::string, std::vector<std::string>>>
ParseFileFilter(const std::string& filter);

// Test seam: while installed, the handler answers every open-file dialog and nothing is shown.
using FileDialogHandler = std::function<std::vector<std::string>(const OpenFileRequest&)>;
void SetFileDialogHandler(FileDialogHandler handler);

} // namespace platform::ui
