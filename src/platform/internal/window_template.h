// Windows from dialog templates (.ui), compiled by uic when the program is built
// (cmake/WindowTemplates.cmake), found by number; and the styles the templates ask for through
// dynamic properties.
#pragma once

#include "platform/internal/form_access.h"

#include <span>

class QWidget;

namespace platform::ui {

struct WindowTemplate {
    int number;                        // the root's rid
    QWidget* (*make)(QWidget* parent); // the root (a DialogWindow for a dialog) and its controls
    std::span<const char* const> tabStops; // the template's <tabstops>, by object name
};

// The program's own templates (res/ui).
std::span<const WindowTemplate* const> BuiltInWindowTemplates();
// More templates to make windows from, such as the tests' own; before any window is made.
void AddWindowTemplates(std::span<const WindowTemplate* const> templates);
// Template `number`, the program's own or one added; none when there is no such template.
const WindowTemplate* FindWindowTemplate(int number);

// Styles a template cannot spell: dynamic properties the templates set for them.
void ApplyTemplateStyles(QWidget* widget);

} // namespace platform::ui
