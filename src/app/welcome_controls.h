// The first run's welcome dialog (res/ui/welcome.ui): OK only.
#pragma once

namespace welcome {
inline constexpr int kTemplate = 139;
} // namespace welcome
