// For tests only: the toolkit's widgets behind the platform layer's handles, so that a test can
// type, click and look as a user would. Code outside the platform layer never includes this.
#pragma once

class QDialog;
class QWidget;

namespace platform::ui {

class Control;
class Form;
class OpenWindow;
class PropertySheet;

QWidget* WidgetOf(const Control& control); // null for a null handle
Control ControlOf(QWidget* widget);        // the handle of a control a test found itself
QWidget* WindowOf(const Form& form);       // null while the form is not open
QDialog* WindowOf(const PropertySheet& sheet);
QWidget* WindowOf(const OpenWindow& window);

} // namespace platform::ui
