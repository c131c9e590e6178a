// The advanced setup dialog's template and its controls (res/ui/advanced_setup.ui).
#pragma once

namespace advanced_setup {
inline constexpr int kTemplate = 109;
inline constexpr int kRenderModeList = 1017;
inline constexpr int kNoSound = 1018;
inline constexpr int kNoMusic = 1019;
inline constexpr int kNoCd = 1020;
inline constexpr int kNoMouse = 1021;
inline constexpr int kCoopSound = 1024;
inline constexpr int kJoystickList = 1025;
} // namespace advanced_setup
