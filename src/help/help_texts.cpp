#include "help/help_texts.h"

#include "platform/resources.h"
#include "util/messages.h"

#include <cerrno>

namespace {

void Add(platform::Messages& messages, const platform::Messages& more) {
    messages.insert(messages.end(), more.begin(), more.end());
}

} // namespace

std::optional<std::string> LoadHelpText(int number, platform::Messages& messages) {
    if (!platform::HasTextResource(number)) {
        Add(messages, SystemErrorMessages("FindResource FAILED", ENOENT));
        return std::nullopt;
    }
    std::optional<std::string> text = platform::LoadTextResource(number);
    if (!text)
        Add(messages, SystemErrorMessages("LoadResource FAILED", EIO));
    return text;
}

std::optional<std::string> LoadConsoleText(platform::Messages& messages) {
    std::optional<std::string> text = LoadHelpText(kConsoleTextResource, messages);
    if (text && text->empty()) {
        Add(messages, SystemErrorMessages("LoadConsoleTree(): SizeofResource FAILED", ENODATA));
        return std::nullopt;
    }
    return text;
}
