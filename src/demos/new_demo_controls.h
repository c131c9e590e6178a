// The new demo dialog's template and its controls (res/ui/new_demo.ui).
#pragma once

namespace new_demo {
inline constexpr int kTemplate = 119;
inline constexpr int kFileName = 1059;
inline constexpr int kComments = 1060;
} // namespace new_demo
