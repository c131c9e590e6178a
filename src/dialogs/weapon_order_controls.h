// The weapon order dialog's template and its controls (res/ui/weapon_order.ui).
#pragma once

namespace weapon_order {
inline constexpr int kTemplate = 117;
inline constexpr int kFirstSlider = 1033; // Fist; the others follow in weapon order
inline constexpr int kOriginalCheck = 1052;
} // namespace weapon_order
