/*
 * Shows an error box at once, either from a printf-style format, bounded by 512 in FormatBounded,
 * or from the messages for the last error.
 */
#include "controls/error_boxes.h"

#include "platform/message_box.h"

#include <cerrno>
#include <cstdarg>
#include <string>

void ErrorBox(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatBounded(512, format, args);
    va_end(args);
    platform::ShowMessage({text, platform::MessageIcon::Error});
}

void ReportLastError(const char* text) {
    platform::ShowMessages(LastErrorMessages(text));
}
