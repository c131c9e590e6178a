// The main window while the game runs: greyed with a busy cursor, deaf to the user, and as it
// was once the game has ended.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "platform/testing/widgets.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;

// What a user does to a window through the window system, not through the widgets.
void ClickAt(QWidget* control) {
    // The event goes to the QWindow, so the point is converted from the control's coordinates to
    // the window's. Sent straight to the widget, it would bypass the window handling under test.
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}
void CloseBox(QWidget* window) {
    QCloseEvent close;
    // Marks the event as coming from the window system, as a real click on the close box does. A
    // plain QCloseEvent would look like one sent by the program.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Starts a game that waits for a file, sends input from a timer while it runs, then creates that
// file. The checks inside the action look at the window after the game; those after DoModal look
// at what the timer recorded.
TEST(GameRunning, InputDuringTheGameIsThrownAwayAndTheWindowComesBackAsItWas) {
    test::ScratchDir scratch;
    test::MessageRecorder messages;
    test::FakeEngineLog engine{scratch.path() / "engine.log"};
    fs::create_directory(scratch.path() / "game");
    test::WriteFile(scratch.path() / "game/zarn2.wad", "IWAD");
    const std::string settingsDir = scratch.dir();
    Settings settings = DefaultSettings();
    settings.gamedir1 = scratch.dir() + "game/zarn2.wad";
    settings.programpath = FAKE_ENGINE_PATH;
    SaveSettings(settingsDir, settings);
    // The game runs until the test has sent its input.
    const fs::path gameEnds = scratch.path() / "game ends";
    // Set before the launch, since the engine inherits the environment when it starts.
    setenv("FAKE_ENGINE_UNTIL", gameEnds.c_str(), 1);

    bool greyed = false, busy = false, ranDuring = false;
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        QWidget* window = WindowOf(main);
        QWidget* launch = WidgetOf(main.Item(main_dialog::kLaunch));
        launch->setFocus();
        // Lives on the action's stack, which works because the Click below does not return until
        // the game has ended.
        QTimer whileRunning;
        QObject::connect(&whileRunning, &QTimer::timeout, window, [&, window] {
            if (engine.Runs().empty())
                return; // not started yet
            // Stopped first, so the input is sent once even if events are handled while it is
            // being sent.
            whileRunning.stop();
            greyed = !window->isEnabled();
            busy = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            ranDuring = engine.Runs().size() == 1 && !engine.Runs()[0].ended;
            // The launch button has the focus, so a Return that got through would start a second
            // game.
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            ClickAt(WidgetOf(main.Item(main_dialog::kSetup)));
            QTest::keyClick(window->windowHandle(), Qt::Key_L, Qt::AltModifier);
            QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            CloseBox(window);
            // Comes last: it lets the game end, and input sent after it might arrive in an enabled
            // window.
            test::WriteFile(gameEnds, "");
        });
        // Started before the click, which blocks. Until the engine has logged its start, the ticks
        // do nothing.
        whileRunning.start(10);
        main.Item(main_dialog::kLaunch).Click();
        QCoreApplication::processEvents(); // anything kept back would act now

        EXPECT_TRUE(main.IsOpen()) << "neither Escape nor the close box quit";
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->focusWidget(), launch) << "the focus is where it was";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        main.Close();
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();

    // Guards the other checks: had the game already ended, they would say nothing about input
    // during it.
    EXPECT_TRUE(ranDuring) << "the input came while the game ran";
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(busy);
    EXPECT_EQ(engine.Runs().size(), 1u) << "Enter during the game launched nothing";
    EXPECT_EQ(user.openedCaptions, std::vector<std::string>{"Zarn Velmire Launcher"})
        << "the click on Setup... opened nothing";
    EXPECT_TRUE(user.AllActionsUsed());
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
