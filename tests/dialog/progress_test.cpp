// Work run off the window's thread with a progress window that can stop it.
#include "platform/ui/progress.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::ui::Progress;
using platform::ui::ProgressWindow;

// The hook stands for one scope only. Clearing it at the end keeps a later run from calling a
// lambda whose captured locals are gone.
struct HookScope {
    explicit HookScope(platform::ui::ProgressHook hook) {
        platform::ui::SetProgressHook(std::move(hook));
    }
    ~HookScope() { platform::ui::SetProgressHook(nullptr); }
};

// Counts to `steps`, reporting each step, until it is stopped; gives how far it got.
int CountTo(Progress& progress, int steps, std::thread::id& ranOn) {
    ranOn = std::this_thread::get_id();
    int done = 0;
    // Stopped() is asked before each step, so the step whose report brings the stop is still
    // counted: pressed at "Step 2", done becomes 2 and the loop ends.
    for (; done < steps && !progress.Stopped(); ++done)
        progress.Report("Step " + std::to_string(done + 1));
    return done;
}

TEST(RunWithProgress, RunsTheWorkOnAThreadOfItsOwnUntilItEndsOrIsStopped) {
    // 0 stands for no stop: the hook adds a line before it compares the size, so the size is at
    // least 1 there and never equals 0.
    for (const int stopAt : {0, 2}) {
        SCOPED_TRACE(stopAt ? "stopped" : "to its end");
        std::vector<std::string> lines;
        const HookScope hook([&](ProgressWindow& window) {
            EXPECT_TRUE(window.IsShown());
            EXPECT_EQ(window.Caption(), "Counting");
            lines.push_back(window.Text());
            if (static_cast<int>(lines.size()) == stopAt)
                window.PressStop();
        });
        int done = 0;
        std::thread::id ranOn;
        const bool ended = platform::ui::RunWithProgress(
            nullptr, "Counting", [&](Progress& progress) { done = CountTo(progress, 4, ranOn); });
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_EQ(ended, stopAt == 0);
        // done is a plain int written by the work's thread; reading it here relies on the work
        // having returned before RunWithProgress does.
        EXPECT_EQ(done, stopAt ? stopAt : 4);
        const std::vector<std::string> all{"Step 1", "Step 2", "Step 3", "Step 4"};
        // The hook has to see each report once and in order: stopped at 2, the lines are the first
        // two of all.
        EXPECT_EQ(lines, std::vector(all.begin(), all.begin() + done));
    }
}

// Escape and the close box stop the work too; the window stays until the work has returned.
TEST(RunWithProgress, EscapeAndTheCloseBoxStopTheWork) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        const HookScope hook([&](ProgressWindow& window) {
            QWidget* shown = QApplication::activeModalWidget();
            ASSERT_NE(shown, nullptr);
            if (escape)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
            EXPECT_TRUE(window.IsShown()) << "closed before the work returned";
        });
        int done = 0;
        std::thread::id ranOn;
        EXPECT_FALSE(platform::ui::RunWithProgress(
            nullptr, "Counting", [&](Progress& progress) { done = CountTo(progress, 4, ranOn); }));
        // The hook closes the window at the first report, so step 1 is counted and step 2 is not
        // begun.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// No hook is set here, so nothing presses Stop and the three steps run through.
TEST(RunWithProgress, WorkThatEndsAtOnceIsWaitedFor) {
    std::thread::id ranOn;
    int done = 0;
    EXPECT_TRUE(platform::ui::RunWithProgress(
        nullptr, "Counting", [&](Progress& progress) { done = CountTo(progress, 3, ranOn); }));
    EXPECT_EQ(done, 3);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

} // namespace
