/*
 * Sets and reads a QSlider with its signals blocked during the setters, so a change made from code
 * does not run the handlers that a user's drag would.
 */
#include "platform/ui/slider.h"

#include "platform/internal/form_access.h"

#include <QSignalBlocker>
#include <QSlider>

namespace platform::ui {

Slider::Slider(Control control) : slider_(qobject_cast<QSlider*>(FormAccess::WidgetOf(control))) {}

// Narrowing the range can move the position; that too stays silent.
void Slider::SetRange(int lower, int upper) {
    if (slider_) {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(lower, upper);
    }
}

void Slider::SetPos(int position) {
    if (slider_) {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(position); // the slider itself keeps the value within its range
    }
}

int Slider::Pos() const {
    return slider_ ? slider_->value() : 0;
}

} // namespace platform::ui
