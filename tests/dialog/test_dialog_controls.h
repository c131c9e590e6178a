// The test dialog's template and its controls (templates/test_dialog.ui).
#pragma once

namespace test_dialog {
// Plain constants shared by the tests: 9001 is the template TestDialog loads unless told
// otherwise, and the others are control numbers, each used once so that a lookup by number is
// unambiguous. The three radio buttons are numbered consecutively, 1080 to 1082.
inline constexpr int kTemplate = 9001;
inline constexpr int kName = 1010;
inline constexpr int kDigits = 1011;
inline constexpr int kCapitals = 1012;
inline constexpr int kHistory = 1020;
inline constexpr int kChoice = 1021;
inline constexpr int kOption = 1030;
inline constexpr int kCountSpin = 1040;
inline constexpr int kCount = 1041;
inline constexpr int kSortedList = 1050;
inline constexpr int kPlainList = 1051;
inline constexpr int kLevel = 1060;
inline constexpr int kTopicTree = 1070;
inline constexpr int kFirstRadio = 1080;
inline constexpr int kSecondRadio = 1081;
inline constexpr int kThirdRadio = 1082;
inline constexpr int kTitlePicture = 1090;
inline constexpr int kNested = 1100;
inline constexpr int kNotes = 1110;
} // namespace test_dialog
