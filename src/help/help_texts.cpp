#include "help/help_texts.h"

#include "platform/resources.h"
#include "util/messages.h"

#include <cerrno>

std::optional<std::string> LoadTextResource(int number) {
    if (!platform::HasTextResource(number)) {
        ReportLastError("FindResource FAILED");
        return std::nullopt;
    }
    std::optional<std::string> text = platform::TextResource(number);
    if (!text)
        ReportLastError("LoadResource FAILED");
    return text;
}

std::optional<std::string> LoadConsoleText() {
    std::optional<std::string> text = LoadTextResource(kConsoleTextResource);
    if (text && text->empty()) {
        errno = ENODATA;
        ReportLastError("LoadConsoleTree(): SizeofResource FAILED");
        return std::nullopt;
    }
    return text;
}
