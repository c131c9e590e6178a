// The multiplayer sheet's client page: its template and controls (res/ui/client_page.ui).
#pragma once

namespace client_page {
inline constexpr int kTemplate = 107;
inline constexpr int kConnectLan = 1080;
inline constexpr int kConnectServer = 1081;
inline constexpr int kServerAddress = 1087;
inline constexpr int kRecordDemo = 1098;
inline constexpr int kSplitScreen = 1099;
inline constexpr int kTcpIp = 1117;
inline constexpr int kIpx = 1118;
inline constexpr int kAddOptions = 1127;
inline constexpr int kResponseFile = 1142;
} // namespace client_page
