/*
 * Builds strings and messages with an icon: the variadic functions each pass their arguments to
 * FormatBounded, which does the cutting, and the system-error functions take their description
 * from strerror.
 */
#include "util/messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

std::string FormatBounded(size_t size, const char* format, va_list args) {
    std::string text(size, '\0');
    const int n = std::vsnprintf(text.data(), size, format, args);
    // vsnprintf returns the length the whole text would have had, so 2000 characters at size 1024
    // are cut to 1023, which also drops the terminating NUL. A formatting error gives an empty
    // string. size must be at least 1, as size - 1 would wrap at 0.
    text.resize(n < 0 ? 0 : std::min(static_cast<size_t>(n), size - 1));
    return text;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatBounded(1024, format, args);
    va_end(args);
    return text;
}

std::string FormatErrorText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatBounded(512, format, args);
    va_end(args);
    return text;
}

platform::Message ErrorMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    platform::Message message{FormatBounded(512, format, args), platform::MessageIcon::Error};
    va_end(args);
    return message;
}

platform::Messages SystemErrorMessages(const char* text, int code) {
    platform::Messages messages;
    if (text != nullptr)
        messages.push_back({text, platform::MessageIcon::Warning});
    messages.push_back({std::strerror(code), platform::MessageIcon::Information});
    return messages;
}

platform::Messages LastErrorMessages(const char* text) {
    return SystemErrorMessages(text, errno);
}

void Append(platform::Messages& messages, const platform::Messages& more) {
    messages.insert(messages.end(), more.begin(), more.end());
}
