/*
 * Forwards to the UpDownWidget behind a control, narrowing numbers to 16 bits on the way; without
 * such a widget the setters do nothing and the position reads 0.
 */
#include "platform/ui/up_down.h"

#include "platform/internal/form_access.h"
#include "platform/internal/up_down_widget.h"

#include <cstdint>

namespace platform::ui {

UpDown::UpDown(Control control)
    : upDown_(dynamic_cast<UpDownWidget*>(FormAccess::WidgetOf(control))) {}

void UpDown::SetRange(int lower, int upper) {
    if (upDown_)
        upDown_->SetRange(static_cast<int16_t>(lower), static_cast<int16_t>(upper));
}

void UpDown::SetBuddy(Control buddy) {
    if (upDown_)
        upDown_->SetBuddy(FormAccess::WidgetOf(buddy));
}

// Narrowing comes before clamping: 40000 wraps to -25536 and so ends at the lower end of 0..100.
void UpDown::SetPos(int position) {
    if (upDown_)
        upDown_->SetPos(static_cast<int16_t>(position));
}

int UpDown::Pos() const {
    return upDown_ ? upDown_->Pos() : 0;
}

} // namespace platform::ui
