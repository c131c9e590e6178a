/*
 * Passes each lookup between handles and Qt widgets straight to FormAccess and keeps no state
 * here.
 */
#include "platform/testing/widgets.h"

#include "platform/internal/form_access.h"

namespace platform::ui {

QWidget* WidgetOf(const Control& control) {
    return FormAccess::WidgetOf(control);
}

Control ControlOf(QWidget* widget) {
    return FormAccess::ControlOf(widget);
}

QWidget* WindowOf(const Form& form) {
    return FormAccess::WindowOf(form);
}

// Typed as QDialog, so a test can call accept() or reject() without a cast.
QDialog* WindowOf(const PropertySheet& sheet) {
    return FormAccess::WindowOf(sheet);
}

QWidget* WindowOf(const OpenWindow& window) {
    return FormAccess::WindowOf(window);
}

} // namespace platform::ui
