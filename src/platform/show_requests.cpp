#include "platform/show_requests.h"

#include "platform/app_identity.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {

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
    explicit ShowAtServerTime(QObject* parent) : QObject(parent) {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        x_ = x11 != nullptr ? x11->connection() : nullptr;
        if (x_ == nullptr)
            return;
        static constexpr char kName[] = "_ZVL_SHOW_TIME";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x_, 0, sizeof kName - 1, kName);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x_, cookie, nullptr)) {
            atom_ = reply->atom;
            std::free(reply);
        }
        if (atom_ != XCB_ATOM_NONE)
            qApp->installNativeEventFilter(this);
    }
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
        if (window == nullptr || atom_ == XCB_ATOM_NONE) {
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
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder));
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(canonical.isEmpty() ? path : canonical), QCryptographicHash::Sha256);
    return runtime.toStdString() + '/' + App().desktopId + '-' +
           hash.toHex().left(24).toStdString() + ".socket";
}

class ShowRequestListener::Server : public QLocalServer {
  public:
    Server() : show_(new ShowAtServerTime(this)) {
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* caller = nextPendingConnection())
                Serve(caller);
        });
    }

  private:
    void Serve(QLocalSocket* caller) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        if (!PeerIsThisUser(caller->socketDescriptor())) {
            caller->abort();
            return;
        }
        QTimer::singleShot(kRequestMilliseconds, caller, [caller] { caller->abort(); });
        connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
            // The request is short: more than it without a line end is not one.
            const QByteArray text = caller->peek(kLongestRequest);
            const qsizetype end = text.indexOf('\n');
            if (end < 0 && text.size() < kLongestRequest)
                return;
            const std::optional<QByteArray> token =
                end < 0 ? std::nullopt : ParseRequest(text.left(end));
            if (!token) {
                caller->abort();
                return;
            }
            caller->read(end + 1);
            show_->Show(*token);
            caller->write(kAnswer, kAnswerSize);
            caller->disconnectFromServer(); // once the answer is written
        });
    }

    ShowAtServerTime* show_;
};

ShowRequestListener::ShowRequestListener(const std::string& folder) {
    const std::optional<std::string> name = ShowRequestSocket(folder);
    if (!name)
        return;
    const QString path = QFile::decodeName(QByteArray::fromStdString(*name));
    auto server = std::make_unique<Server>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours: a socket at the name is one a launcher that was killed left behind.
    QLocalServer::removeServer(path);
    if (server->listen(path))
        server_ = std::move(server);
}

ShowRequestListener::~ShowRequestListener() = default; // the server removes its socket

bool ShowRequestListener::Listening() const {
    return server_ != nullptr;
}

bool AskToShowWindows(const std::string& folder) {
    const std::optional<std::string> name = ShowRequestSocket(folder);
    if (!name)
        return false;
    QLocalSocket socket;
    socket.connectToServer(QFile::decodeName(QByteArray::fromStdString(*name)));
    if (!socket.waitForConnected(kAnswerMilliseconds) || !PeerIsThisUser(socket.socketDescriptor()))
        return false;
    QByteArray request = kRequest;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (IsToken(token))
        request += ' ' + token;
    socket.write(request + '\n');
    QByteArray answer;
    while (answer.size() < kAnswerSize && socket.waitForReadyRead(kAnswerMilliseconds))
        answer += socket.read(kAnswerSize - answer.size());
    return answer == kAnswer;
}

} // namespace platform
