#include "help/help_texts.h"

#include "platform/resources.h"
#include "util/messages.h"

#include <cerrno>

std::optional<std::string> LoadHelpText(int number) {
    if (!platform::HasTextResource(number)) {
        ReportError("FindResource FAILED", ENOENT);
        return std::nullopt;
    }
    std::optional<std::string> text = platform::LoadTextResource(number);
    if (!text) {
        ReportError("LoadResource FAILED", EIO);
    }
    return text;
}

std::optional<std::string> LoadConsoleText() {
    std::optional<std::string> text = LoadHelpText(kConsoleTextResource);
    if (text && text->empty()) {
        ReportError("LoadConsoleTree(): SizeofResource FAILED", ENODATA);
        return std::nullopt;
    }
    return text;
}
