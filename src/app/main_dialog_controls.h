// The launcher window's template and its controls (res/ui/main_dialog.ui).
#pragma once

namespace main_dialog {
inline constexpr int kTemplate = 101;
inline constexpr int kSingleMap = 1001;
inline constexpr int kVersion = 1002;
inline constexpr int kGameMode = 1003;
inline constexpr int kSetup = 1004;
inline constexpr int kDemos = 1005;
inline constexpr int kHelp = 1006;
inline constexpr int kMultiplayer = 1008;
inline constexpr int kLaunch = 1009;
inline constexpr int kStatus = 1016;
inline constexpr int kTitlePicture = 1061;
} // namespace main_dialog
