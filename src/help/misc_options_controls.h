// The help sheet's page of shortcuts and options: its template and controls
// (res/ui/misc_options_page.ui).
#pragma once

namespace misc_options {
inline constexpr int kTemplate = 126;
inline constexpr int kAddDesktopIcon = 1067;
inline constexpr int kAddToStartMenu = 1068;
} // namespace misc_options
