// The toolkit's application object for the life of the process.
#pragma once

#include <functional>

namespace platform {

// Creates the application (window system connection, resources), runs `body` and returns its
// result as the exit code. SIGTERM, SIGINT and SIGHUP (unless ignored when the launcher
// started) then end the launcher as its Quit does: every open window is cancelled, from the
// innermost out, the main window's cancel being Quit itself.
int RunApplication(int argc, char** argv, const std::function<int()>& body);

// True once such a signal has asked the launcher to end. A dialog that would open from then on
// is cancelled at once instead.
bool QuitRequested();

// For the platform layer: while set, `interrupt` is called first when a quit is asked for, so
// that a wait for the game ends and gives the windows back before they are closed.
void SetQuitInterruption(std::function<void()> interrupt);

// For the platform layer, around a box that waits for a click: should a signal's quit show it
// (a save that failed), a further signal, which may be all that ever comes (a logout), ends the
// launcher at once, and one that came while the quit was at work already does so now. Until
// then further signals change nothing, so that a logout's several do not cut the save short.
class QuitWaitsOnUser {
  public:
    QuitWaitsOnUser();
    ~QuitWaitsOnUser();
    QuitWaitsOnUser(const QuitWaitsOnUser&) = delete;
    QuitWaitsOnUser& operator=(const QuitWaitsOnUser&) = delete;

  private:
    bool counted_;
};

} // namespace platform
