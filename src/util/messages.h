// Formatting and the two ways the launcher reports errors to the user.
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

// The text ErrorBox shows: printf formatting, cut at 511 characters.
std::string FormatErrorText(const char* format, ...) ZVL_PRINTF(1, 2);

// Shows the formatted text (cut at 511 characters) in a modal box with the error icon.
platform::MessageAnswer ErrorBox(const char* format, ...) ZVL_PRINTF(1, 2);

// Shows `text` (when given) with the warning icon, then the system's description of `code` (an
// errno value) with the information icon.
void ReportError(const char* text, int code);

// After a failed system call: ReportError with errno as it was on entry.
void ReportLastError(const char* text);
