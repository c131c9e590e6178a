/*
 * Drives the launcher's dialogs through a scripted user and checks what they display and what ends
 * up in launcher.cfg. The plain value tests call the status text and title picture functions
 * directly. The dialog tests queue one step per expected window, then open the launcher with
 * DoModal and examine the saved file once it returns. Each of those uses its own scratch
 * directory, and whether settings were saved there beforehand decides if the welcome and setup
 * windows are expected.
 */
#include "app/launcher_app.h"
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "platform/resources.h"
#include "platform/testing/widgets.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

// False when the item is not a QLabel or the bitmap file can't be loaded, so a missing resource
// fails the expectation instead of crashing.
bool ShowsBitmap(OpenWindow& window, int number) {
    auto* picture = qobject_cast<QLabel*>(WidgetOf(window.Item(main_dialog::kTitlePicture)));
    const std::optional<std::string> png = platform::LoadBitmapFile(number);
    if (!picture || !png)
        return false;
    const QImage bitmap = QImage::fromData(reinterpret_cast<const uchar*>(png->data()),
                                           static_cast<int>(png->size()), "PNG");
    // The expected image takes the same trip through QPixmap as the shown one, because that
    // conversion can change the pixel format and QImage equality is sensitive to format.
    return picture->pixmap().toImage() == QPixmap::fromImage(bitmap).toImage();
}

// The window's icon at `size` is the picture Qt's own reader makes of that size's file.
bool ShowsIcon(OpenWindow& window, int size) {
    const std::optional<std::string> png = platform::LoadIconFile(kLauncherIcon, size);
    if (!png)
        return false;
    const QImage icon = QImage::fromData(reinterpret_cast<const uchar*>(png->data()),
                                         static_cast<int>(png->size()), "PNG");
    // Both sides are brought to ARGB32 before comparing, so only size and pixels can make them
    // differ.
    const QImage shown = WindowOf(window)->windowIcon().pixmap(QSize(size, size)).toImage();
    return shown.convertToFormat(QImage::Format_ARGB32) ==
           icon.convertToFormat(QImage::Format_ARGB32);
}

// The IWAD line keeps the file's stem with its case, so /games/zarn/ZARN.WAD gives ZARN, and an
// empty path still leaves the label. An empty config drops its whole line, and a display mode of 7
// reads as Unknown.
TEST(LauncherDialog, StatusText) {
    struct {
        const char* iwad;
        const char* config;
        int displaymode;
        const char* want;
    } cases[] = {
        {"/games/zarn2/zarn2.wad", "my.cfg", 2,
         "IWAD: zarn2\r\nConfig: my.cfg\r\nRenderer: OpenGL"},
        {"/games/zarn/ZARN.WAD", "", 0, "IWAD: ZARN\r\nRenderer: Software"},
        {"", "", 3, "IWAD: \r\nRenderer: MiniGL"},
        {"/g/x.wad", "", 7, "IWAD: x\r\nRenderer: Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        Settings settings = DefaultSettings();
        settings.gamedir1 = c.iwad;
        settings.configfile = c.config;
        settings.displaymode = c.displaymode;
        EXPECT_EQ(StatusText(settings), c.want);
    }
}

// The counter runs from 0 to 15 and wraps, while the picture repeats every three counts. Counter
// 15 therefore shows 122, and so does the 0 after it, which is why the list ends with 122 twice
// and 17 runs leave the counter at 1.
TEST(LauncherDialog, TitlePictureCounterOverRuns) {
    std::vector<int> pictures;
    int counter = 0;
    for (int run = 0; run < 17; ++run) {
        pictures.push_back(TitlePicture(counter));
        counter = NextTitleCounter(counter);
    }
    EXPECT_EQ(pictures, (std::vector<int>{122, 121, 120, 122, 121, 120, 122, 121, 120, 122, 121,
                                          120, 122, 121, 120, 122, 122}));
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(TitlePicture(-1), 120) << "a negative counter still picks a picture";
    // An out-of-range counter is folded back into range: 40 + 1 = 41, and 41 modulo 16 is 9.
    EXPECT_EQ(NextTitleCounter(40), 9);
}

TEST(LauncherDialog, FirstRunWelcomesThenQuitSavesTheAdvancedCounter) {
    test::ScratchDir scratch;
    const std::string settingsDir = scratch.dir();
    Settings settings = DefaultSettings();
    // All steps must be queued before DoModal, which doesn't return until the launcher is closed.
    test::ScriptedUser user;
    user.Then([](OpenWindow& welcome) {
        EXPECT_EQ(welcome.Caption(), "Welcome !");
        welcome.PressKey(OpenWindow::Key::Return);
    });
    user.Then([](OpenWindow& setup) {
        EXPECT_EQ(setup.Caption(), "Game setup");
        EXPECT_EQ(WindowOf(setup)->parentWidget()->windowTitle().toStdString(),
                  "Zarn Velmire Launcher")
            << "before the main window shows, over it";
        EXPECT_FALSE(WindowOf(setup)->parentWidget()->isVisible());
        setup.PressKey(OpenWindow::Key::Escape);
    });
    user.Then([&](OpenWindow& main) {
        EXPECT_EQ(main.Caption(), "Zarn Velmire Launcher");
        EXPECT_FALSE(std::filesystem::exists(scratch.path() / "launcher.cfg"))
            << "nothing is saved before quitting";
        EXPECT_TRUE(ShowsBitmap(main, 122));
        EXPECT_EQ(main.Item(main_dialog::kVersion).Text(), "v1.2");
        // The dialog's text reads back with plain \n, whereas StatusText itself joins lines with
        // \r\n.
        EXPECT_EQ(main.Item(main_dialog::kStatus).Text(), "IWAD: \nRenderer: Software");
        // The sizes decorations draw; the large ones stay with the desktop entry's theme icon.
        const QList<QSize> sizes = WindowOf(main)->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(64, 64)));
        EXPECT_FALSE(sizes.contains(QSize(128, 128)) || sizes.contains(QSize(256, 256)));
        EXPECT_TRUE(ShowsIcon(main, 16));
        EXPECT_TRUE(ShowsIcon(main, 64));
        main.PressKey(OpenWindow::Key::Escape);
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
    // The run started at counter 0 and showed 122, so quitting stores 1 for the next run.
    EXPECT_NE(test::ReadFile(scratch.path() / "launcher.cfg").find("titlepic\t\t1\n"),
              std::string::npos);
}

TEST(LauncherDialog, SetupDialogsRefreshTheStatusTextWhateverTheirResult) {
    test::ScratchDir scratch;
    const std::string settingsDir = scratch.dir();
    Settings settings = DefaultSettings();
    // Saving first makes this a later run, so the script begins at the main window with no welcome
    // step.
    SaveSettings(settingsDir, settings);
    test::ScriptedUser user;
    user.Then([&](OpenWindow& main) {
        // Click returns only after the dialog it opened has closed, so the next queued step runs
        // inside this call and the status can be checked straight after.
        main.Item(main_dialog::kGameMode).Click(); // Game Mode...
        EXPECT_EQ(main.Item(main_dialog::kStatus).Text(),
                  "IWAD: \nConfig: my.cfg\nRenderer: Software");
        main.Item(main_dialog::kSetup).Click(); // Setup...
        EXPECT_EQ(main.Item(main_dialog::kStatus).Text(),
                  "IWAD: \nConfig: my.cfg\nRenderer: OpenGL");
        main.Close();
    });
    user.Then([&](OpenWindow& setup) {
        settings.configfile = "my.cfg"; // as if stored by a dialog that then was cancelled
        setup.PressKey(OpenWindow::Key::Escape);
    });
    user.Then([&](OpenWindow& advanced) {
        // Changes the test's own settings object, which the launcher reads again after the dialog
        // closes; mode 2 turns the renderer line into OpenGL.
        settings.displaymode = 2;
        advanced.Close();
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
}

TEST(LauncherDialog, LaterRunShowsTheCountersPictureAndQuitsByTheCloseBox) {
    test::ScratchDir scratch;
    const std::string settingsDir = scratch.dir();
    Settings settings = DefaultSettings();
    // 15 is the last counter before the wrap: it shows 122, and closing the window saves 0.
    settings.titlepic = 15;
    SaveSettings(settingsDir, settings);
    test::ScriptedUser user;
    user.Then([](OpenWindow& main) {
        EXPECT_TRUE(ShowsBitmap(main, 122));
        main.Close();
    });
    CLauncherDlg dialog({settingsDir, false}, settings, false);
    dialog.DoModal();
    EXPECT_NE(test::ReadFile(scratch.path() / "launcher.cfg").find("titlepic\t\t0\n"),
              std::string::npos);
}

} // namespace
