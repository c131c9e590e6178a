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
// The set-up in use, and what can be done with it.
inline constexpr int kSetupList = 1500;
inline constexpr int kSaveSetupAs = 1501;
inline constexpr int kRenameSetup = 1502;
inline constexpr int kDeleteSetup = 1503;
} // namespace main_dialog
