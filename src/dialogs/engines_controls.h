// The engines dialog's template and its controls (res/ui/engines.ui).
#pragma once

namespace engines {
inline constexpr int kTemplate = 157;
inline constexpr int kList = 1500;
inline constexpr int kAdd = 1501;
inline constexpr int kRemove = 1502;
inline constexpr int kName = 1503;
inline constexpr int kProgram = 1504;
inline constexpr int kBrowseProgram = 1505;
inline constexpr int kOptions = 1506;
inline constexpr int kPass = 1507;
} // namespace engines
