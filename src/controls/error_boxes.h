// The dialogs' own error boxes, for what goes wrong under the user's hands and is shown at once.
#pragma once

#include "util/messages.h"

// The box of ErrorMessage.
void ErrorBox(const char* format, ...) ZVL_PRINTF(1, 2);

// The boxes of LastErrorMessages.
void ReportLastError(const char* text);
