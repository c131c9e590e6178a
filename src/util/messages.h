// Formatting, and the messages the launcher's code reports: built here, shown by the dialogs.
#pragma once

#include "platform/message_box.h"

#include <cstdarg>
#include <cstddef>
#include <string>

#define ZVL_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// printf formatting; the result is cut at 1023 characters.
std::string Format(const char* format, ...) ZVL_PRINTF(1, 2);

// printf formatting into a buffer of `size` characters: the result is cut at size - 1.
std::string FormatBounded(size_t size, const char* format, va_list args) ZVL_PRINTF(2, 0);

// The text of ErrorMessage: printf formatting, cut at 511 characters.
std::string FormatErrorText(const char* format, ...) ZVL_PRINTF(1, 2);

// The formatted text (cut at 511 characters) with the error icon.
platform::Message ErrorMessage(const char* format, ...) ZVL_PRINTF(1, 2);

// `text` (when given) with the warning icon, then the system's description of `code` (an errno
// value) with the information icon.
platform::Messages SystemErrorMessages(const char* text, int code);

// After a failed system call: SystemErrorMessages with errno as it is on entry.
platform::Messages LastErrorMessages(const char* text);

// `more` after `messages`.
void Append(platform::Messages& messages, const platform::Messages& more);
