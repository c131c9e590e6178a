// SIGTERM, SIGINT and SIGHUP while the launcher quits: the launcher runs in a process of its own
// (this program again, running the disabled test below), so that a signal may end it.
#include "app/launcher_dialog.h"
#include "platform/system.h"
#include "platform/testing/quit_signals.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::ui::OpenWindow;

// How the process below is run: its settings folder, the second signal, when it is sent, and
// whether the save meets a full disk.
constexpr const char* kFolder = "ZVL_QUIT_TEST_FOLDER";
constexpr const char* kSecond = "ZVL_QUIT_TEST_SECOND";
constexpr const char* kWithFirst = "ZVL_QUIT_TEST_WITH_FIRST";
constexpr const char* kFullDisk = "ZVL_QUIT_TEST_FULL_DISK";
constexpr const char* kBoxFile = "box shown";
// The harness's time-out: a launcher still there by then ignored the second signal.
constexpr unsigned kTimeOutSeconds = 30;

// The launcher quit by SIGTERM from its main window. The second signal comes with the first, or
// once a message box is up, whose text is left in the settings folder.
TEST(QuitSignals, DISABLED_LauncherInAProcessOfItsOwn) {
    const char* folder = std::getenv(kFolder);
    ASSERT_NE(folder, nullptr) << "run by QuitSignals.ASecondSignalEndsTheQuitThatWaitsForAClick";
    const int second = std::atoi(std::getenv(kSecond));
    const bool withFirst = std::getenv(kWithFirst) != nullptr;
    alarm(kTimeOutSeconds);
    platform::HandleQuitSignals();
    Settings settings = DefaultSettings();
    if (std::getenv(kFullDisk))
        platform::FailWritesAfter(10);

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        std::ofstream(std::string(folder) + kBoxFile) << box->text().toStdString();
        if (!withFirst)
            raise(second);
    });
    watch.start(10);
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        raise(SIGTERM);
        if (withFirst)
            raise(second);
        while (main.IsOpen())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    CLauncherDlg dialog({folder, false}, settings, false);
    dialog.DoModal();
}

// A failed save's box waits for a click that may never come: a second signal ends the launcher,
// and the old settings file is whole. A second signal while the save is at work does not cut a
// good save short.
TEST(QuitSignals, ASecondSignalEndsTheQuitThatWaitsForAClick) {
    struct Case {
        const char* name;
        int second;
        bool withFirst;
        bool fullDisk;
        int endedBy; // 0: ended by itself
    } cases[] = {
        {"SIGINT while the box is up", SIGINT, false, true, SIGINT},
        {"SIGTERM while the box is up", SIGTERM, false, true, SIGTERM},
        {"SIGHUP with the first, before the box", SIGHUP, true, true, SIGHUP},
        {"SIGHUP with the first, the save good", SIGHUP, true, false, 0},
    };
    std::string self = fs::canonical("/proc/self/exe").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDir scratch;
        test::ScratchHome home(scratch.path());
        const std::string folder = scratch.dir() + "settings/";
        fs::create_directory(folder);
        const std::string old = FormatSettings(DefaultSettings());
        test::WriteFile(folder + "launcher.cfg", old);

        test::ScopedEnvironment environment;
        environment.Set(kFolder, folder);
        environment.Set(kSecond, std::to_string(c.second));
        environment.Set(kWithFirst, c.withFirst ? std::optional<std::string>("1") : std::nullopt);
        environment.Set(kFullDisk, c.fullDisk ? std::optional<std::string>("1") : std::nullopt);
        std::string filter = "--gtest_filter=QuitSignals.DISABLED_LauncherInAProcessOfItsOwn";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        pid_t child = -1;
        ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        if (c.endedBy != 0) {
            ASSERT_TRUE(WIFSIGNALED(status)) << "ended by itself with status " << status;
            EXPECT_EQ(WTERMSIG(status), c.endedBy)
                << (WTERMSIG(status) == SIGALRM ? "still waiting for a click" : "");
            EXPECT_EQ(test::ReadFile(folder + "launcher.cfg"), old);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_NE(test::ReadFile(folder + "launcher.cfg"), old) << "saved";
        }
        if (c.fullDisk && !c.withFirst) {
            EXPECT_EQ(test::ReadFile(folder + kBoxFile).rfind("Couldn't save launcher settings", 0),
                      0u);
        } else {
            EXPECT_FALSE(fs::exists(folder + kBoxFile)) << "no box was shown";
        }
    }
}

} // namespace
