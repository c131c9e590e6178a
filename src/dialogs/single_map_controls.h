// The single map dialog's template and its controls (res/ui/single_map.ui).
#pragma once

namespace single_map {
inline constexpr int kTemplate = 111;
inline constexpr int kRespawnMonsters = 1012;
inline constexpr int kMap = 1051;
inline constexpr int kUseAddFiles = 1065;
inline constexpr int kUseCommandLine = 1066;
inline constexpr int kSkill = 1085;
inline constexpr int kNoMonsters = 1088;
// 1090 is the frag limit check box on the server page, so a source file should open only one of
// the two namespaces.
inline constexpr int kFastMonsters = 1090;
inline constexpr int kAddFiles = 1101;
inline constexpr int kCommandLine = 1102;
inline constexpr int kBrowseAddFiles = 1103;
inline constexpr int kConsoleHelp = 1104;
inline constexpr int kRecordDemo = 1107;
// The read-only preview box, which is 1143 on the server page.
inline constexpr int kResponseFile = 1141;
} // namespace single_map
