// The multiplayer sheet's server page: its template and controls (res/ui/server_page.ui).
#pragma once

namespace server_page {
// The code finds controls by these numbers, so they must match the template. A number has to be
// unique only within one template: 1012, 1051, 1085 and 1088 mean the same in the single map
// dialog, but 1090 does not.
inline constexpr int kTemplate = 128;
inline constexpr int kRespawnMonsters = 1012;
inline constexpr int kNoTime = 1013;
inline constexpr int kBrowseAddOptions = 1014;
inline constexpr int kTeamDamage = 1033;
inline constexpr int kTeamPlay = 1050;
inline constexpr int kMap = 1051;
inline constexpr int kAddFiles = 1052;
inline constexpr int kAddOptions = 1053;
// Each of the three spin ids goes with an edit box of its own, and kBindings names both.
inline constexpr int kPlayersSpin = 1081;
inline constexpr int kTimeLimitSpin = 1082;
inline constexpr int kFragLimitSpin = 1083;
inline constexpr int kAddress = 1084;
inline constexpr int kSkill = 1085;
inline constexpr int kGameMode = 1086;
inline constexpr int kNoMonsters = 1088;
inline constexpr int kUseTimeLimit = 1089;
inline constexpr int kUseFragLimit = 1090;
inline constexpr int kTimeLimit = 1091;
inline constexpr int kFragLimit = 1092;
inline constexpr int kPlayers = 1093;
inline constexpr int kRecordDemo = 1094;
inline constexpr int kBrowseAddFiles = 1095;
inline constexpr int kSplitScreen = 1097;
inline constexpr int kTcpIp = 1121;
inline constexpr int kIpx = 1122;
inline constexpr int kAddressLabel = 1130;
inline constexpr int kResponseFile = 1143;
} // namespace server_page
