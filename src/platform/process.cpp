#include "platform/process.h"

#include "platform/application.h"
#include "platform/internal/game_running.h"
#include "platform/translations.h"

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace platform {

namespace {

constexpr size_t kKeptErrorOutput = 8192;

// Writes to the launcher's own error output. A closed pipe there must not end the launcher with
// SIGPIPE (the game's output would have nowhere to go either way), so the signal is held back
// for the write and, when it came, taken back.
void WriteToOwnErrorOutput(const char* data, size_t size) {
    sigset_t pipeSignal, old;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    while (size > 0) {
        const ssize_t written = write(STDERR_FILENO, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written < 0 && errno == EPIPE && !sigismember(&old, SIGPIPE)) {
                const timespec none = {};
                sigtimedwait(&pipeSignal, nullptr, &none);
            }
            break;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// The read end of the pipe that is the program's error output: what comes is passed on to the
// launcher's error output, and its end kept for a report.
class ErrorOutput {
  public:
    explicit ErrorOutput(int fd) : fd_(fd) {}
    ~ErrorOutput() {
        if (fd_ >= 0)
            close(fd_);
    }
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    int fd() const { return fd_; }

    // Reads what is there without blocking; false once the output has ended.
    bool Pump() {
        char buffer[4096];
        for (;;) {
            const ssize_t count = read(fd_, buffer, sizeof buffer);
            if (count > 0) {
                const auto size = static_cast<size_t>(count);
                WriteToOwnErrorOutput(buffer, size);
                Keep(buffer, size);
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            return count < 0 && errno == EAGAIN;
        }
    }

    std::string Kept() const { return kept_; }

    // For a relay that outlives the launcher.
    int Release() { return std::exchange(fd_, -1); }

  private:
    void Keep(const char* data, size_t size) {
        kept_.append(data, size);
        if (kept_.size() <= 2 * kKeptErrorOutput)
            return;
        // At least the last kKeptErrorOutput bytes, from the start of a line where there is one.
        const size_t lineEnd = kept_.rfind('\n', kept_.size() - kKeptErrorOutput - 1);
        kept_.erase(0,
                    lineEnd != std::string::npos ? lineEnd + 1 : kept_.size() - kKeptErrorOutput);
    }

    int fd_;
    std::string kept_;
};

// The launcher ends while the game runs. The game's error output is a pipe to the launcher; a
// small child process takes over its reading end and passes it on, so that the game neither
// loses its output nor dies of a pipe with no reader.
void RelayOnItsOwn(ErrorOutput& output) {
    const int fd = output.Release();
    const pid_t relay = fork();
    if (relay == 0) {
        // Only async-signal-safe calls from here: the launcher has other threads.
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_IGN); // the terminal's Ctrl+C and hang-up are the game's business
        signal(SIGHUP, SIG_IGN);
        signal(SIGPIPE, SIG_IGN);
        const int kept = 3;
        if (fd != kept && dup2(fd, kept) != kept)
            _exit(1);
        fcntl(kept, F_SETFL, 0); // blocking reads from now on
        // Nothing of the launcher stays open in it (the display connection above all).
        if (syscall(SYS_close_range, kept + 1, ~0U, 0) != 0) {
            for (int other = kept + 1; other < 65536; ++other)
                close(other);
        }
        char buffer[4096];
        for (;;) {
            const ssize_t count = read(kept, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                _exit(0);
            for (ssize_t done = 0; done < count;) {
                const ssize_t written = write(STDERR_FILENO, buffer + done, count - done);
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0)
                    break; // nowhere to go: drop it, keep the pipe read
                done += written;
            }
        }
    }
    close(fd); // without a relay (no fork), the game's next error write may end it
}

// True once `pid` has ended; its wait status in `status`.
bool Reaped(pid_t pid, int& status) {
    for (;;) {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == pid)
            return true;
        if (result == 0)
            return false;
        if (errno != EINTR) {
            status = 0; // not ours to wait for (SIGCHLD ignored): no status to tell
            return true;
        }
    }
}

// Waits in a local event loop: the windows repaint, the game's error output is passed on, and a
// quit asked for ends the wait (`abandoned`). True once the program has ended.
bool WaitWithWindows(pid_t pid, int pidfd, int& status, ErrorOutput& output, bool& abandoned) {
    std::optional<GameRunning> running(std::in_place);
    QEventLoop loop;
    bool ended = false;
    const auto check = [&] {
        if (!ended && Reaped(pid, status)) {
            ended = true;
            loop.quit();
        }
    };

    QSocketNotifier errors(output.fd(), QSocketNotifier::Read);
    QObject::connect(&errors, &QSocketNotifier::activated, &loop, [&] {
        if (!output.Pump())
            errors.setEnabled(false);
    });
    std::optional<QSocketNotifier> exited;
    QTimer ticks;
    if (pidfd >= 0) {
        exited.emplace(pidfd, QSocketNotifier::Read);
        QObject::connect(&*exited, &QSocketNotifier::activated, &loop, check);
    } else {
        QObject::connect(&ticks, &QTimer::timeout, &loop, check);
        ticks.start(10);
    }
    SetQuitInterruption([&] {
        abandoned = true;
        running.reset();
        loop.quit();
    });

    check();
    if (!ended)
        loop.exec();
    if (running) {
        // Input that came in as the game ended goes the way of the rest.
        QCoreApplication::processEvents();
        running.reset();
    }
    SetQuitInterruption({});
    check();
    return ended;
}

// No application (tests, tools): no windows to keep alive, so the wait blocks.
void WaitWithoutWindows(pid_t pid, int pidfd, int& status, ErrorOutput& output) {
    pollfd ready[2] = {{output.fd(), POLLIN, 0}, {pidfd, POLLIN, 0}};
    while (!Reaped(pid, status)) {
        if (poll(ready, 2, pidfd >= 0 ? -1 : 10) > 0 && ready[0].revents != 0 && !output.Pump())
            ready[0].fd = -1; // the output has ended; the process may not have yet
    }
}

} // namespace

ProgramRun RunProgramAndWait(const std::string& program, const std::vector<std::string>& args) {
    ProgramRun run;
    if (program.empty()) {
        run.error = Translate("Messages", "No program is set.");
        return run;
    }

    // A path without a separator names a file in the current folder, as starting a program by a
    // relative path does; the program search path is not looked at.
    const std::string path = program.find('/') == std::string::npos ? "./" + program : program;
    std::vector<std::string> words = {path};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        run.error = std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t pid = 0;
    // Not posix_spawnp: the program is the path given, never one found in PATH.
    const int failure = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    ErrorOutput output(pipeEnds[0]);
    if (failure != 0) {
        run.error = std::strerror(failure);
        return run;
    }
    fcntl(output.fd(), F_SETFL, O_NONBLOCK);
    run.started = true;

    // The process's end as an event (Linux 5.3 on); a short poll where the system has none.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    int status = 0;
    bool ended = true;
    if (QCoreApplication::instance() == nullptr)
        WaitWithoutWindows(pid, pidfd, status, output);
    else
        ended = WaitWithWindows(pid, pidfd, status, output, run.abandoned);
    if (pidfd >= 0)
        close(pidfd);
    // All the program wrote is in the pipe by now; a child of it may hold the pipe open, so
    // nothing more is waited for.
    output.Pump();
    run.errorOutput = output.Kept();
    if (!ended) {
        RelayOnItsOwn(output);
        return run;
    }
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    else
        run.exitCode = WEXITSTATUS(status);
    return run;
}

std::string SignalDescription(int number) {
    const char* description = strsignal(number);
    return description != nullptr ? description : Translate("Messages", "unknown signal");
}

} // namespace platform
