// The game setup dialog fills its empty slots with the IWADs installed on the machine: on the
// first run as it opens, and later with its Find button.
#include "app/launcher_dialog.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/game_setup_dialog.h"
#include "launch/iwad_finder.h"
#include "platform/testing/widgets.h"
#include "platform/ui/progress.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scoped_environment.h"
#include "support/scripted_user.h"
#include "support/test_support.h"
#include "support/wad_files.h"

#include <QEvent>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using platform::ui::OpenWindow;

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Runs `onPaint` at each paint event of a widget.
class PaintWatch : public QObject {
  public:
    // The watch lasts as long as this object. Qt drops a destroyed filter from the widget by
    // itself, so no destructor is needed, and the widget is not owned.
    PaintWatch(QWidget* widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {
        widget->installEventFilter(this);
    }

  protected:
    // Qt calls a filter before the widget gets the event, so the callback runs just ahead of the
    // painting itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            onPaint_();
        // False passes the event on; true would swallow it and the widget would no longer paint or
        // take input.
        return false;
    }

  private:
    std::function<void()> onPaint_;
};

// The progress window's hook, removed at the end of the test.
struct ProgressHookScope {
    // The hook is set for the whole process and may refer to a test's locals, so a scope must be
    // declared after whatever its hook captures: it is then destroyed first.
    explicit ProgressHookScope(platform::ui::ProgressHook hook) {
        platform::ui::SetProgressHook(std::move(hook));
    }
    ~ProgressHookScope() { platform::ui::SetProgressHook(nullptr); }
};

// Reads the fields as the window shows them, which may differ from the settings until OK. The four
// path fields must have consecutive control ids, starting at kFirstPathEdit.
Names SlotFields(const OpenWindow& w) {
    Names fields;
    for (int i = 0; i < 4; ++i)
        fields.push_back(w.Item(game_setup::kFirstPathEdit + i).Text());
    return fields;
}

// Scratch data folders with three installed IWADs, in the order the finder gives them.
class FindIwadsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Both data variables point into the scratch folder and the third is given no value, so
        // the search results depend on the files written here and not on the machine running the
        // test.
        env.Set("XDG_DATA_HOME", (scratch.path() / "data").string());
        env.Set("XDG_DATA_DIRS", (scratch.path() / "shared").string());
        env.Set(kIwadDirVariable, std::nullopt);
        for (const std::string& path : found) {
            fs::create_directories(fs::path(path).parent_path());
            test::WriteFile(path, test::WadBytes("IWAD", test::MapLumps({"MAP01"})));
        }
        // Set here and not at its declaration, because settingsDir is declared before scratch and
        // would be initialized before that folder exists.
        settingsDir = scratch.dir();
    }

    Settings settings = DefaultSettings();
    std::string settingsDir;
    test::ScratchDir scratch;
    test::ScopedEnvironment env;
    // Built from scratch, so it must stay declared after it. The user's data folder comes before
    // the shared one, and the tests rely on this order when they match files to slots.
    const Names found{(scratch.path() / "data/games/zarn/zarn2.wad").string(),
                      (scratch.path() / "data/games/zärn plus/plus.wad").string(),
                      (scratch.path() / "shared/games/zarn/tnt.wad").string()};
    test::ScriptedUser user;
    test::MessageRecorder messages;
};

TEST_F(FindIwadsTest, FindFillsOnlyTheEmptySlotsAndOkStoresThem) {
    // Slots 1 and 3 are taken and 2 and 4 empty, so filling has to skip over a set slot. Slot 3
    // already holds one of the installed files.
    settings.gamedir1 = "/games/mine/kept.wad"; // need not exist: it is set
    settings.gamedir3 = found[1];
    settings.gamedir = 2;
    user.Then([&](OpenWindow& w) {
        EXPECT_EQ(SlotFields(w), (Names{settings.gamedir1, "", found[1], ""}))
            << "nothing on opening";
        WidgetOf(w.Item(game_setup::kFindIwads))->setFocus();
        QTest::keyClick(WidgetOf(w.Item(game_setup::kFindIwads)), Qt::Key_Space);
        // found[1] is already in slot 3 and is not entered twice: found[0] goes to slot 2 and
        // found[2], the next new file, to slot 4.
        EXPECT_EQ(SlotFields(w), (Names{"/games/mine/kept.wad", found[0], found[1], found[2]}));
        EXPECT_EQ(settings.gamedir2, "") << "stored only by OK";
        EXPECT_TRUE(messages.messages.empty());
        // With all four slots set, a second Find changes nothing and gives a message instead.
        w.Item(game_setup::kFindIwads).Click();
        EXPECT_EQ(messages.Texts(),
                  Names{"Every game slot is set. Empty one for Find to fill it."});
        test::PressOk(w); // Enter would press Find, which has the focus
    });
    CGameSetupDlg(settings).DoModal();
    EXPECT_EQ(settings.gamedir1, "/games/mine/kept.wad");
    EXPECT_EQ(settings.gamedir2, found[0]);
    EXPECT_EQ(settings.gamedir3, found[1]);
    EXPECT_EQ(settings.gamedir4, found[2]);
    EXPECT_EQ(settings.gamedir, 2) << "the selection is the user's";
}

TEST_F(FindIwadsTest, FindingNothingNewSaysWhereItLooked) {
    // All three installed files are already listed while slot 4 stays empty, so Find has room but
    // nothing new to put there. This gives a different message from the one for full slots.
    settings.gamedir1 = found[0];
    settings.gamedir2 = found[1];
    settings.gamedir3 = found[2];
    user.Then([&](OpenWindow& w) {
        w.Item(game_setup::kFindIwads).Click();
        EXPECT_EQ(SlotFields(w), (Names{found[0], found[1], found[2], ""}));
        w.PressKey(OpenWindow::Key::Escape);
    });
    CGameSetupDlg(settings).DoModal();
    const std::string data = (scratch.path() / "data/games/").string();
    EXPECT_EQ(messages.Texts(),
              Names{"No other game data file (IWAD) was found.\r\nLooked in $ZVL_IWAD_DIR and in "
                    "the games folders of $XDG_DATA_HOME and $XDG_DATA_DIRS:\r\n" +
                    data + "zarn\r\n" + data + "zärn plus\r\n" +
                    (scratch.path() / "shared/games/zarn").string()});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].icon, platform::MessageIcon::Information);
}

// A path holding a line break cannot be kept in launcher.cfg: Find leaves it out and says so.
TEST_F(FindIwadsTest, FindNotesTheFilesWhosePathASlotCannotKeep) {
    // The line break is part of the file name. The message shows it as a space, so that the path
    // stays on one line of the box.
    const std::string broken = (scratch.path() / "data/games/zarn/new\nline.wad").string();
    test::WriteFile(broken, test::WadBytes("IWAD", test::MapLumps({"MAP01"})));
    const std::string note = "Left out, as a game slot cannot keep a path that holds a line "
                             "break:\r\n" +
                             (scratch.path() / "data/games/zarn/new line.wad").string();
    user.Then([&](OpenWindow& w) {
        w.Item(game_setup::kFindIwads).Click();
        EXPECT_EQ(SlotFields(w), (Names{found[0], found[1], found[2], ""}));
        EXPECT_EQ(messages.Texts(), Names{note});
        // Nothing else to fill: where Find looked, and the file left out again.
        messages.messages.clear();
        w.Item(game_setup::kFindIwads).Click();
        // The three good files are now in slots, so this time nothing is new: the report of the
        // folders comes first, then a blank line and the same note.
        EXPECT_EQ(SlotFields(w), (Names{found[0], found[1], found[2], ""}));
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(messages.Texts()[0].starts_with("No other game data file (IWAD) was found."));
        EXPECT_TRUE(messages.Texts()[0].ends_with("\r\n\r\n" + note));
        w.PressKey(OpenWindow::Key::Escape);
    });
    CGameSetupDlg(settings).DoModal();
}

// The search runs off the window's thread: held inside the second folder, it waits while the
// game setup window paints, and Stop ends it with the first folder's file kept.
TEST_F(FindIwadsTest, TheWindowPaintsWhileFindSearchesAndStopKeepsWhatWasFound) {
    const std::string data = (scratch.path() / "data/games/").string();
    Names lines;
    Names fieldsWhilePainting;
    user.Then([&](OpenWindow& w) {
        QWidget* field = WidgetOf(w.Item(game_setup::kFirstPathEdit));
        // Set only from the second progress report until the next paint of the field. Paints
        // outside that span, such as the one on opening, are ignored.
        platform::ui::ProgressWindow* held = nullptr;
        const PaintWatch watch(field, [&] {
            if (!held)
                return;
            fieldsWhilePainting = SlotFields(w);
            held->PressStop();
            // Stop is pressed before the work is released, so the search finds the request waiting
            // when it goes on. The pointer is cleared first, so a further paint cannot press or
            // release again.
            std::exchange(held, nullptr)->Release();
        });
        const ProgressHookScope hook([&](platform::ui::ProgressWindow& progress) {
            lines.push_back(progress.Text());
            EXPECT_TRUE(progress.IsShown());
            EXPECT_EQ(progress.Caption(), "Find game data");
            // The hook gets one report per folder. At the second, the first folder has been
            // searched and its file can be kept.
            if (lines.size() == 2) {
                held = &progress;
                progress.HoldWork(); // until the window has painted
                // Only asks for a paint, which comes when the window's events are next handled. If
                // the search blocked them, the field would not paint and held would stay set.
                field->update();
            }
        });
        w.Item(game_setup::kFindIwads).Click();
        EXPECT_EQ(held, nullptr) << "the game setup window did not paint during the search";
        // Only the first folder's file arrives: the stop came before the second folder gave
        // found[1], and the third was not reached.
        EXPECT_EQ(SlotFields(w), (Names{found[0], "", "", ""}));
        w.PressKey(OpenWindow::Key::Escape);
    });
    CGameSetupDlg(settings).DoModal();
    EXPECT_EQ(lines, (Names{"Looking in " + data + "zarn", "Looking in " + data + "zärn plus"}));
    EXPECT_EQ(fieldsWhilePainting, (Names{"", "", "", ""})) << "filled only at the end";
    EXPECT_TRUE(messages.messages.empty()) << "a stopped search says nothing of what it missed";
}

TEST_F(FindIwadsTest, TheFirstRunShowsTheFoundIwadsForTheUserToConfirm) {
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        // Without a settings file each round counts as a first run. Removing a file that is not
        // there is no error, so the first round passes here too.
        fs::remove(scratch.path() / "launcher.cfg");
        settings = DefaultSettings();
        // The actions are used in the order the windows open: the welcome, the game setup, then
        // the main window.
        user.Then([](OpenWindow& welcome) { welcome.PressKey(OpenWindow::Key::Return); });
        user.Then([&](OpenWindow& setup) {
            EXPECT_EQ(setup.Caption(), "Game setup");
            EXPECT_EQ(SlotFields(setup), (Names{found[0], found[1], found[2], ""}));
            // The fields are already filled but the settings are not: only confirming stores the
            // paths, as the check after the dialog shows for both rounds.
            EXPECT_EQ(settings.gamedir1, "");
            setup.PressKey(confirm ? OpenWindow::Key::Return : OpenWindow::Key::Escape);
        });
        user.Then([](OpenWindow& main) { main.PressKey(OpenWindow::Key::Escape); });
        CLauncherDlg({settingsDir, false}, settings, false).DoModal();
        EXPECT_TRUE(user.AllActionsUsed());
        EXPECT_EQ(settings.gamedir1, confirm ? found[0] : "");
        EXPECT_EQ(settings.gamedir4, "");
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
