// The console commands dialog and help page: their template and controls
// (res/ui/console_commands.ui).
#pragma once

namespace console_commands {
inline constexpr int kTemplate = 136;
inline constexpr int kDescription = 1029;
inline constexpr int kTree = 1108;
} // namespace console_commands
