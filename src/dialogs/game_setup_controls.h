// The game setup dialog's template and its controls (res/ui/game_setup.ui).
#pragma once

namespace game_setup {
inline constexpr int kTemplate = 105;
inline constexpr int kProgramEdit = 1003;
// Game slot i has its radio at kFirstRadio + i, its path at kFirstPathEdit + i and its browse
// button at kFirstBrowseSlot + i.
inline constexpr int kFirstRadio = 1005;
inline constexpr int kFirstPathEdit = 1009;
inline constexpr int kBrowseProgram = 1013;
inline constexpr int kFirstBrowseSlot = 1014;
inline constexpr int kConfigCombo = 1053;
inline constexpr int kWeaponOrderButton = 1054;
inline constexpr int kFindIwads = 1140;
// The engine in use, chosen among the player's engines, and the button that opens their list.
inline constexpr int kEngineCombo = 1510;
inline constexpr int kEnginesButton = 1511;
} // namespace game_setup
