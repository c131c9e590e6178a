#include "help/help_texts.h"

#include "platform/resources.h"
#include "util/messages.h"

#include <cerrno>

std::optional<std::string> LoadHelpText(int number) {
    if (!platform::HasTextResource(number)) {
        errno = ENOENT;
        ReportLastError("FindResource FAILED");
        return std::nullopt;
    }
    std::optional<std::string> text = platform::LoadTextResource(number);
    if (!text) {
        errno = EIO;
        ReportLastError("LoadResource FAILED");
    }
    return text;
}

std::optional<std::string> LoadConsoleText() {
    std::optional<std::string> text = LoadHelpText(kConsoleTextResource);
    if (text && text->empty()) {
        errno = ENODATA;
        ReportLastError("LoadConsoleTree(): SizeofResource FAILED");
        return std::nullopt;
    }
    return text;
}
