// A spin (up-down) control: arrows that step a 16-bit position within a range, shown as text in
// a buddy edit beside them.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class UpDownWidget;

class UpDown {
  public:
    explicit UpDown(Control control); // null unless the control is a spin control
    explicit operator bool() const { return upDown_ != nullptr; }

    // Each end is taken as a signed 16-bit value; `lower` may exceed `upper` (the up arrow then
    // counts down).
    void SetRange(int lower, int upper);
    // The buddy shows the position and, when the user types a number in range, gives it.
    void SetBuddy(Control buddy);
    // Taken as a signed 16-bit value and kept within the range.
    void SetPos(int position);
    int Pos() const;

  private:
    UpDownWidget* upDown_ = nullptr;
};

} // namespace platform::ui
