/*
 * Asks Qt for both locations and compares the answers with empty; neither folder has to exist yet.
 */
#include "platform/desktop_session.h"

#include <QStandardPaths>

namespace platform {

bool ShellServiceAvailable() {
    return !QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).isEmpty() &&
           !QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation).isEmpty();
}

} // namespace platform
