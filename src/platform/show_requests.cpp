#include "platform/show_requests.h"

#include "platform/internal/close_keeping_errno.h"

#include "platform/app_identity.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {

using internal::CloseKeepingErrno;

namespace {

// The whole exchange: one request line, "show" and, when the second start has one, the
// activation token the desktop gave it; one answer line.
constexpr char kRequest[] = "show";
constexpr char kAnswer[] = "shown\n";
constexpr qsizetype kAnswerSize = sizeof kAnswer - 1;
constexpr qsizetype kLongestToken = 256;
constexpr qsizetype kLongestRequest = sizeof kRequest + kLongestToken + 1;
// A caller that says nothing, or something else, is dropped after this long.
constexpr int kRequestMilliseconds = 2000;
// How long a second start waits for the first to answer: it may be busy for a moment.
constexpr int kAnswerMilliseconds = 5000;

// True when the other end of the connected socket `fd` runs as this user.
bool PeerIsThisUser(qintptr fd) {
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// Tokens are opaque: any printable characters but blanks.
bool IsToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kLongestToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The request line `line` (without its line end) and its token, when it is one.
std::optional<QByteArray> ParseRequest(const QByteArray& line) {
    if (line == kRequest)
        return QByteArray();
    const QByteArray prefix = QByteArray(kRequest) + ' ';
    if (line.startsWith(prefix) && IsToken(line.mid(prefix.size())))
        return line.mid(prefix.size());
    return std::nullopt;
}

bool IsShownWindow(const QWidget* window) {
    return window->isVisible() && window->windowType() != Qt::ToolTip;
}

// The window that takes input: the innermost modal one, else the program's own.
QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsShownWindow(window))
            return window;
    return nullptr;
}

// Every window shown, un-minimised and raised; the one that takes input on top and active.
void BringWindowsToFront() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!IsShownWindow(window))
            continue;
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    if (QWidget* front = FrontWindow()) {
        front->raise();
        front->activateWindow();
    }
}

// Under X the request is a user's action of now, and the window is activated with the server's
// time of now, not with that of the last input the launcher had, which the server (or the
// window manager) would rightly refuse once the user has gone on to another window. The time
// comes with the notice of a property changed on the window; the toolkit takes it from there,
// and the windows come to the front once it has.
class ShowAtServerTime : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit ShowAtServerTime(QObject* parent) : QObject(parent) {}
    ~ShowAtServerTime() override {
        if (atom_ != XCB_ATOM_NONE)
            qApp->removeNativeEventFilter(this);
    }

    void Show(const QByteArray& token) {
        // On Wayland the compositor activates a window only with a token of the user's action,
        // which the toolkit takes from there.
        if (!token.isEmpty() &&
            QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            qputenv("XDG_ACTIVATION_TOKEN", token);
        QWidget* window = FrontWindow();
        if (window == nullptr || !KnowsAtom()) {
            BringWindowsToFront();
            return;
        }
        // An empty append: nothing changes but the notice, with the time.
        xcb_change_property(x_, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), atom_,
                            XCB_ATOM_CARDINAL, 32, 0, nullptr);
        xcb_flush(x_);
    }

  protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
            static_cast<const xcb_property_notify_event_t*>(message)->atom == atom_)
            QTimer::singleShot(0, this, [] { BringWindowsToFront(); }); // after the toolkit
        return false;
    }

  private:
    // Asked of the server at the first request, not at the start: a round trip to it.
    bool KnowsAtom() {
        if (atom_ != XCB_ATOM_NONE)
            return true;
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        x_ = x11 != nullptr ? x11->connection() : nullptr;
        if (x_ == nullptr)
            return false;
        static constexpr char kName[] = "_ZVL_SHOW_TIME";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x_, 0, sizeof kName - 1, kName);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x_, cookie, nullptr)) {
            atom_ = reply->atom;
            std::free(reply);
        }
        if (atom_ == XCB_ATOM_NONE)
            return false;
        qApp->installNativeEventFilter(this);
        return true;
    }

    xcb_connection_t* x_ = nullptr;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

} // namespace

std::optional<std::string> ShowRequestSocket(const std::string& folder) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info;
    if (!runtime.startsWith('/') || ::lstat(runtime.constData(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return std::nullopt;
    // Named for the folder itself, not for one spelling of it; a hash keeps any folder's name
    // within a socket path's 107 bytes.
    std::string named = folder;
    if (char* canonical = ::realpath(folder.c_str(), nullptr)) {
        named = canonical;
        std::free(canonical);
    }
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(named), QCryptographicHash::Sha256);
    return runtime.toStdString() + '/' + App().desktopId + '-' +
           hash.toHex().left(24).toStdString() + ".socket";
}

namespace {

// The socket's address; false when the path is too long for one.
bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    return true;
}

// One caller: a request line read as it comes, answered once, dropped when it says anything
// else or nothing for a while.
class Caller : public QObject {
  public:
    Caller(int fd, ShowAtServerTime* show, QObject* parent)
        : QObject(parent), fd_(fd), show_(show), readable_(fd, QSocketNotifier::Read, this) {
        connect(&readable_, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(kRequestMilliseconds, this, [this] { End(); });
    }
    ~Caller() override { CloseKeepingErrno(fd_); }

  private:
    void Read() {
        char buffer[kLongestRequest];
        const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0) {
            End();
            return;
        }
        text_.append(buffer, got);
        // The request is short: more than it without a line end is not one.
        const qsizetype end = text_.indexOf('\n');
        if (end < 0 && text_.size() < kLongestRequest)
            return;
        const std::optional<QByteArray> token =
            end < 0 || end >= kLongestRequest ? std::nullopt : ParseRequest(text_.left(end));
        if (token) {
            show_->Show(*token);
            // A few bytes into an empty socket buffer: written whole or the caller is gone.
            (void)::send(fd_, kAnswer, kAnswerSize, MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        End();
    }

    void End() {
        readable_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    ShowAtServerTime* show_;
    QSocketNotifier readable_;
    QByteArray text_;
};

} // namespace

// A plain local socket and the event loop's notice of callers: the toolkit's network module,
// and the libraries it loads, would cost the start a megabyte for this one exchange.
class ShowRequestListener::Server : public QObject {
  public:
    Server(int fd, std::string path)
        : fd_(fd), path_(std::move(path)), show_(new ShowAtServerTime(this)),
          callers_(fd, QSocketNotifier::Read, this) {
        connect(&callers_, &QSocketNotifier::activated, this, [this] { Accept(); });
    }
    ~Server() override {
        ::unlink(path_.c_str());
        CloseKeepingErrno(fd_);
    }

  private:
    void Accept() {
        int caller;
        while ((caller = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
            if (PeerIsThisUser(caller))
                new Caller(caller, show_, this);
            else
                CloseKeepingErrno(caller);
        }
    }

    int fd_;
    std::string path_;
    ShowAtServerTime* show_;
    QSocketNotifier callers_;
};

ShowRequestListener::ShowRequestListener(const std::string& folder) {
    const std::optional<std::string> name = ShowRequestSocket(folder);
    sockaddr_un address;
    if (!name || !AddressOf(*name, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // The lock is ours: a socket at the name is one a launcher that was killed left behind.
    struct stat info;
    if (::lstat(name->c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
        ::unlink(name->c_str());
    // Only the user may call; the run-time folder is already the user's alone.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        CloseKeepingErrno(fd);
        return;
    }
    if (::chmod(name->c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::unlink(name->c_str());
        CloseKeepingErrno(fd);
        return;
    }
    server_ = std::make_unique<Server>(fd, *name);
}

ShowRequestListener::~ShowRequestListener() = default; // the server removes its socket

bool ShowRequestListener::Listening() const {
    return server_ != nullptr;
}

namespace {

// Waits for `fd` to be ready for `events` until `deadline`; false when it is not by then.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready = {fd, events, 0};
        const int count = ::poll(&ready, 1, int(left.count()));
        if (count > 0)
            return true;
        if (count < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

bool AskToShowWindows(const std::string& folder) {
    const std::optional<std::string> name = ShowRequestSocket(folder);
    sockaddr_un address;
    if (!name || !AddressOf(*name, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMilliseconds);
    QByteArray request = kRequest;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (IsToken(token))
        request += ' ' + token;
    request += '\n';
    bool shown =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        PeerIsThisUser(fd) &&
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
    QByteArray answer;
    while (shown && answer.size() < kAnswerSize && WaitFor(fd, POLLIN, deadline)) {
        char buffer[kAnswerSize];
        const ssize_t got = ::recv(fd, buffer, size_t(kAnswerSize - answer.size()), 0);
        if (got <= 0)
            break;
        answer.append(buffer, got);
    }
    CloseKeepingErrno(fd);
    return shown && answer == kAnswer;
}

} // namespace platform
