// The dialog that asks for a set-up's name (res/ui/setup_name.ui).
#pragma once

namespace setup_name {
inline constexpr int kTemplate = 150;
inline constexpr int kPrompt = 1510;
inline constexpr int kName = 1511;
} // namespace setup_name
