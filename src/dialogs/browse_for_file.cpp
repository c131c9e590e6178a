#include "dialogs/browse_for_file.h"

#include "platform/ui/file_dialog.h"

#include <vector>

namespace {

constexpr size_t kLongestPath = 259;

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

} // namespace

std::optional<std::string> BrowseForFile(platform::ui::Form* owner, const std::string& path,
                                         const std::string& filter, bool executablesOnly) {
    platform::ui::OpenFileRequest request;
    request.filter = filter;
    request.start = path;
    request.executablesOnly = executablesOnly;
    const std::vector<std::string> chosen = platform::ui::GetOpenFileNames(request, owner);
    if (chosen.empty() || CharacterCount(chosen.front()) > kLongestPath)
        return std::nullopt;
    return chosen.front();
}
