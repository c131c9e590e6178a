// For tests only: the launcher's handling of SIGTERM, SIGINT and SIGHUP in a test's own
// application object, which platform::RunApplication otherwise sets up.
#pragma once

namespace platform {

void HandleQuitSignals();

} // namespace platform
