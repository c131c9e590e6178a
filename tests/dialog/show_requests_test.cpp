// A second start asks the running launcher to show itself, over the local socket of its
// settings folder.
#include "platform/show_requests.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLocalSocket>
#include <QTest>
#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::AskToShowWindows;
using platform::ShowRequestListener;
using platform::ShowRequestSocket;

class ShowRequestsTest : public testing::Test {
  protected:
    ShowRequestsTest() {
        fs::create_directory(runtime());
        fs::permissions(runtime(), fs::perms::owner_all);
        fs::create_directories(folder());
        environment.Set("XDG_RUNTIME_DIR", runtime().string());
    }

    fs::path runtime() const { return scratch_.path() / "run"; }
    std::string folder() const { return (scratch_.path() / "settings").string() + "/"; }

    // Runs `call` on a thread of its own, as a second launcher would, while this thread's
    // event loop serves it.
    template <typename Result> Result FromAnotherProcess(std::function<Result()> call) {
        std::future<Result> result = std::async(std::launch::async, std::move(call));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            20000));
        return result.get();
    }

    // A window of the running launcher, minimised and not active.
    void ShowMinimised(QDialog& window) {
        window.setWindowTitle(QStringLiteral("running launcher"));
        window.open();
        window.showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    }

    test::ScopedEnvironment environment;

  private:
    test::ScratchDir scratch_;
};

TEST_F(ShowRequestsTest, TheRunningLauncherComesToTheFrontAndSaysSo) {
    QDialog window;
    ShowMinimised(window);
    const ShowRequestListener listener(folder());
    ASSERT_TRUE(listener.Listening());
    // The socket is the user's alone, and it is the folder's whatever the spelling.
    const std::string socket = ShowRequestSocket(folder()).value_or("");
    struct stat info;
    ASSERT_EQ(::lstat(socket.c_str(), &info), 0) << socket;
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
    fs::create_directory_symlink(folder(), folder() + "../link");
    EXPECT_EQ(ShowRequestSocket(folder() + "../link/"), socket);

    EXPECT_TRUE(FromAnotherProcess<bool>([&] { return AskToShowWindows(folder() + "../link"); }));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_TRUE(window.isVisible());
}

// A launcher killed while it ran leaves its socket behind: the next one to hold the lock takes
// the name over; until then asking finds no one and says so.
TEST_F(ShowRequestsTest, ASocketLeftBehindAnswersNothingAndIsTakenOver) {
    EXPECT_FALSE(AskToShowWindows(folder())) << "no one listens";
    const std::string socket = ShowRequestSocket(folder()).value_or("");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    socket.copy(address.sun_path, socket.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(fs::is_socket(socket));
    EXPECT_FALSE(FromAnotherProcess<bool>([&] { return AskToShowWindows(folder()); }));

    QDialog window;
    ShowMinimised(window);
    {
        const ShowRequestListener listener(folder());
        ASSERT_TRUE(listener.Listening());
        EXPECT_TRUE(FromAnotherProcess<bool>([&] { return AskToShowWindows(folder()); }));
        EXPECT_FALSE(window.isMinimized());
    }
    EXPECT_FALSE(fs::exists(socket)) << "a listener that ends removes its socket";
}

// Whatever else a caller sends, or nothing at all, shows nothing; a silent caller does not hold
// up the next one and is dropped.
TEST_F(ShowRequestsTest, OnlyTheRequestItselfIsAnswered) {
    QDialog window;
    ShowMinimised(window);
    const ShowRequestListener listener(folder());
    ASSERT_TRUE(listener.Listening());
    const QString name = QString::fromStdString(ShowRequestSocket(folder()).value_or(""));
    // What came back for `request`, and whether the connection was then closed.
    const auto send = [&](const QByteArray& request) {
        return FromAnotherProcess<std::pair<QByteArray, bool>>([&] {
            QLocalSocket caller;
            caller.connectToServer(name);
            EXPECT_TRUE(caller.waitForConnected(5000));
            caller.write(request);
            caller.waitForBytesWritten(5000);
            const bool closed = caller.state() == QLocalSocket::UnconnectedState ||
                                caller.waitForDisconnected(10000);
            return std::pair(caller.readAll(), closed);
        });
    };
    const QByteArray longest = "show " + QByteArray(256, 'x');
    for (const QByteArray& request :
         {QByteArray("hello\n"), QByteArray("sho\n"), QByteArray("SHOW\n"), QByteArray("show \n"),
          QByteArray("show a b\n"), QByteArray("show a\tb\n"), QByteArray("show \xc3\xa4\n"),
          longest + "x\n", longest + "x"}) {
        SCOPED_TRACE(request.toStdString());
        EXPECT_EQ(send(request), std::pair(QByteArray(), true));
        EXPECT_TRUE(window.isMinimized());
    }
    // The desktop's token of the user's action may come with it.
    EXPECT_EQ(send(longest + "\n"), std::pair(QByteArray("shown\n"), true));
    EXPECT_FALSE(window.isMinimized());
    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));

    auto silent = std::async(std::launch::async, [&] {
        QLocalSocket caller;
        caller.connectToServer(name);
        return caller.waitForConnected(5000) && caller.waitForDisconnected(20000);
    });
    // The second start passes on its own token, when it has one.
    environment.Set("XDG_ACTIVATION_TOKEN", "gnome-shell/launcher/2-host_TIME42");
    EXPECT_TRUE(FromAnotherProcess<bool>([&] { return AskToShowWindows(folder()); }));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return silent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        20000));
    EXPECT_TRUE(silent.get()) << "the silent caller was not dropped";
}

// Without a run-time folder that only the user can enter there is no socket: no listener, and
// a second start is told that the launcher runs.
TEST_F(ShowRequestsTest, NoSocketWithoutAPrivateRunTimeFolder) {
    const fs::path open = runtime().parent_path() / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const fs::path link = runtime().parent_path() / "link-to-run";
    fs::create_directory_symlink(runtime(), link);
    const std::vector<std::optional<std::string>> cases = {
        std::nullopt, "", "run", open.string(), link.string(), (runtime() / "missing").string()};
    for (const std::optional<std::string>& value : cases) {
        SCOPED_TRACE(value.value_or("(unset)"));
        environment.Set("XDG_RUNTIME_DIR", value);
        EXPECT_EQ(ShowRequestSocket(folder()), std::nullopt);
        const ShowRequestListener listener(folder());
        EXPECT_FALSE(listener.Listening());
        EXPECT_FALSE(AskToShowWindows(folder()));
    }
    // Another user's folder, where the test may give one away.
    environment.Set("XDG_RUNTIME_DIR", runtime().string());
    if (::geteuid() == 0 && ::chown(runtime().c_str(), 65534, 65534) == 0) {
        EXPECT_EQ(ShowRequestSocket(folder()), std::nullopt);
        EXPECT_EQ(::chown(runtime().c_str(), 0, 0), 0);
    }
}

} // namespace
