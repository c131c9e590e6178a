// Windows larger than the screen leaves room for.
#pragma once

class QWidget;

namespace platform::ui {

// When `window`, laid out at its natural size, does not fit the room its screen leaves, its
// content moves into a scrolled area and the window takes the room there is. The row holding
// OK or Cancel at the foot of the window stays outside the area, in view. A window that fits
// is left as it is. Moving the controls loses their tab order: set it afterwards.
void FitToScreen(QWidget* window);

} // namespace platform::ui
