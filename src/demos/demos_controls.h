// The demos dialog's template and its controls (res/ui/demos.ui).
#pragma once

namespace demos {
inline constexpr int kTemplate = 112;
inline constexpr int kInfo = 1029;
inline constexpr int kDelete = 1030;
inline constexpr int kEdit = 1031;
inline constexpr int kDirectoryLine = 1032;
inline constexpr int kList = 1055;
inline constexpr int kPlayback = 1058;
inline constexpr int kWindowed = 1100;
} // namespace demos
