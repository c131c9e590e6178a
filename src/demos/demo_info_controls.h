// The demo information dialog's template and its controls (res/ui/demo_info.ui).
#pragma once

namespace demo_info {
inline constexpr int kTemplate = 118;
inline constexpr int kExe = 1028;
inline constexpr int kPwads = 1029;
inline constexpr int kIwad = 1030;
inline constexpr int kFileName = 1059;
inline constexpr int kComments = 1060;
} // namespace demo_info
