// A slider (track bar): a position within a range.
#pragma once

#include "platform/ui/control.h"

class QSlider;

namespace platform::ui {

class Slider {
  public:
    explicit Slider(Control control); // null unless the control is a slider
    explicit operator bool() const { return slider_ != nullptr; }

    void SetRange(int lower, int upper);
    void SetPos(int position); // a position outside the range goes to its nearest end
    int Pos() const;

  private:
    QSlider* slider_ = nullptr;
};

} // namespace platform::ui
