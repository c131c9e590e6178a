#include "platform/application.h"

#include "platform/app_identity.h"
#include "platform/internal/window_report.h"
#include "platform/testing/quit_signals.h"
#include "platform/translations.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// The signal handler only writes a byte here; the quit itself runs on the user-interface thread.
int quitPipe[2] = {-1, -1};
volatile sig_atomic_t quitSignalled = 0;
bool quitRequested = false;
// How many boxes the quit shows are waiting for a click, and the last signal that came after
// the first while none was.
volatile sig_atomic_t waitsOnUser = 0;
volatile sig_atomic_t laterSignal = 0;

std::function<void()>& Interruption() {
    static std::function<void()> interrupt;
    return interrupt;
}

// Ends the launcher as the signal would have without a handler.
void EndBySignal(int number) {
    signal(number, SIG_DFL);
    raise(number);
}

extern "C" void OnQuitSignal(int number) {
    if (quitSignalled) {
        // While the quit does its work, further signals (a logout sends more than one) change
        // nothing, so that the settings are saved. Once it waits for a click that may never
        // come, one ends the launcher.
        if (waitsOnUser > 0)
            EndBySignal(number);
        else
            laterSignal = number;
        return;
    }
    quitSignalled = 1;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(quitPipe[1], &byte, 1);
    errno = saved;
}

void Quit() {
    quitRequested = true;
    if (Interruption())
        Interruption()();
    // Each window's close box, from the innermost modal window out, then the program's own
    // window, which is not modal; its close box is Quit.
    QWidget* previous = nullptr;
    while (QWidget* window = QApplication::activeModalWidget()) {
        if (window == previous)
            break; // it refused to close
        previous = window;
        window->close();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
}

} // namespace

void HandleQuitSignals() {
    if (pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        Quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored from the start (nohup, a background job) stays ignored.
        struct sigaction old = {};
        if (sigaction(number, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

int RunApplication(int argc, char** argv, const std::function<int()>& body) {
    // The first window with text has fontconfig read its whole configuration, a sixth of the
    // start. It is read on another core while Qt connects to the display instead; fontconfig
    // keeps it for Qt.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(App().name));
    QApplication::setDesktopFileName(QString::fromUtf8(App().desktopId));
    InstallTranslations();
    HandleQuitSignals();
    StartWindowReport();
    fonts.join();
    return body();
}

bool QuitRequested() {
    return quitRequested;
}

void SetQuitInterruption(std::function<void()> interrupt) {
    Interruption() = std::move(interrupt);
}

QuitWaitsOnUser::QuitWaitsOnUser() : counted_(quitRequested) {
    // A box that was up before the quit began is closed by it; it does not count.
    if (!counted_)
        return;
    waitsOnUser = waitsOnUser + 1;
    if (laterSignal != 0)
        EndBySignal(laterSignal); // the second signal came while the quit was at work
}

QuitWaitsOnUser::~QuitWaitsOnUser() {
    if (counted_)
        waitsOnUser = waitsOnUser - 1;
}

} // namespace platform
