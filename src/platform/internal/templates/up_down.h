// The header the templates name for their UpDown controls, as Qt Designer knows them; only the
// code uic makes from the templates includes it.
#pragma once

#include "platform/internal/up_down_widget.h"

using UpDown = platform::ui::UpDownWidget;
