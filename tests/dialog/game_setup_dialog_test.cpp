/*
 * Drives the game setup dialog as a user would and checks what reaches the settings after OK,
 * after Cancel and after browsing. Run queues one action per modal window and then blocks in
 * DoModal while they play, so controls are checked inside an action and stored settings after Run
 * has returned. Answers for the file picker must be queued before the run that asks for them. The
 * last test leaves the setup dialog aside and operates the real file dialog from a timer set
 * before the blocking call.
 */
#include "dialogs/browse_for_file.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/game_setup_dialog.h"
#include "dialogs/weapon_order_controls.h"
#include "platform/testing/widgets.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/slider.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using platform::ui::ComboBox;
using platform::ui::kIdOk;
using platform::ui::OpenWindow;

namespace {

class GameSetupTest : public testing::Test {
  protected:
    // Runs the dialog with the user's actions, one per modal window in the order they open.
    int Run(std::initializer_list<test::ScriptedUser::Action> actions) {
        // Queued before the dialog is created, because DoModal does not return until the user's
        // actions have closed it.
        for (const auto& action : actions)
            user.Then(action);
        // Each run builds a new dialog on the fixture's settings. A test that calls Run in a loop
        // therefore carries settings and user over, and has to reset what its next case depends
        // on.
        CGameSetupDlg dialog(settings);
        const int result = dialog.DoModal();
        EXPECT_TRUE(user.AllActionsUsed());
        return result;
    }

    // Returns the checked slots as a list and not as one number, so that no checked button, or
    // more than one, shows up as a difference. The four radio buttons have consecutive ids.
    std::vector<int> CheckedRadios(OpenWindow& window) {
        std::vector<int> checked;
        for (int i = 0; i < 4; ++i)
            if (window.Item(game_setup::kFirstRadio + i).Check() != 0)
                checked.push_back(i);
        return checked;
    }

    Settings settings = DefaultSettings();
    test::ScriptedUser user;
};

TEST_F(GameSetupTest, OpensOnTheSettings) {
    settings.programpath = "/games/zarn/zarnvel";
    settings.gamedir1 = "/games/zarn/zarn.wad";
    settings.gamedir4 = "/games/zarn2/zarn2.wad";
    settings.configfile = "mycfg";
    // The history is stored oldest first with tabs between the names, and listed newest first:
    // old, mycfg, newest becomes newest, mycfg, old. The current name is the middle one, so the
    // combo's text must come from configfile and not from an end of the history.
    settings.cmbconfigs = "old\tmycfg\tnewest";
    Run({[](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), "Game setup");
        EXPECT_EQ(w.Item(game_setup::kProgramEdit).Text(), "/games/zarn/zarnvel");
        EXPECT_EQ(w.Item(game_setup::kFirstPathEdit).Text(), "/games/zarn/zarn.wad");
        // Slot 1 has no path; the filled slot 3 must not move up into the gap.
        EXPECT_EQ(w.Item(game_setup::kFirstPathEdit + 1).Text(), "");
        EXPECT_EQ(w.Item(game_setup::kFirstPathEdit + 3).Text(), "/games/zarn2/zarn2.wad");
        EXPECT_EQ(w.Item(game_setup::kConfigCombo).Text(), "mycfg");
        ComboBox history(w.Item(game_setup::kConfigCombo));
        ASSERT_EQ(history.Count(), 3);
        EXPECT_EQ(history.ItemText(0), "newest");
        EXPECT_EQ(history.ItemText(2), "old");
        w.Close();
    }});
}

// Opens the dialog on a stored slot, may click another, and confirms. A slot outside 0 to 3 checks
// no button, and OK keeps it unless the user has clicked one: 7 stays 7 without a click, and
// becomes 1 after a click on slot 1.
TEST_F(GameSetupTest, SelectedSlot) {
    struct Case {
        const char* name;
        int stored;
        int clicked; // -1: no radio button is clicked
        std::vector<int> shown;
        int saved;
    } cases[] = {
        {"the stored slot alone is checked and kept", 2, -1, {2}, 2},
        {"a hand-edited slot checks none and is kept", 7, -1, {}, 7},
        {"a clicked slot is saved", 0, 3, {0}, 3},
        {"a click from none checked", 7, 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.gamedir = c.stored;
        Run({[&](OpenWindow& w) {
            EXPECT_EQ(CheckedRadios(w), c.shown);
            if (c.clicked >= 0) {
                w.Item(game_setup::kFirstRadio + c.clicked).Click();
                // The button checked before must have gone off, so the list holds just the clicked
                // slot.
                EXPECT_EQ(CheckedRadios(w), std::vector<int>{c.clicked}) << "one group";
            }
            test::PressOk(w);
        }});
        EXPECT_EQ(settings.gamedir, c.saved);
    }
}

TEST_F(GameSetupTest, OkStoresAtMost258CharactersOfEachPath) {
    // 300 characters, the slash and 299 letters, well over the 258 that are stored.
    const std::string longPath = "/" + std::string(299, 'p');
    settings.programpath = longPath; // the program field cannot be typed into, only loaded
    Run({[&](OpenWindow& w) {
        // The digit added for each slot is character 301, so it falls away with the cut and the
        // five stored paths are equal.
        for (int i = 0; i < 4; ++i)
            w.Item(game_setup::kFirstPathEdit + i).SetText(longPath + std::to_string(i));
        test::PressOk(w);
    }});
    const std::string cut = longPath.substr(0, 258);
    EXPECT_EQ(settings.programpath, cut);
    // Goes through the four path members by pointer, so one check serves them all.
    for (std::string Settings::*path :
         {&Settings::gamedir1, &Settings::gamedir2, &Settings::gamedir3, &Settings::gamedir4})
        EXPECT_EQ(settings.*path, cut);
}

TEST_F(GameSetupTest, TheProgramFieldCannotBeTypedInto) {
    settings.programpath = "/games/zarn/zarnvel";
    Run({[](OpenWindow& w) {
        QWidget* edit = WidgetOf(w.Item(game_setup::kProgramEdit));
        edit->setFocus();
        // Puts the cursor at the end, where both the typing and the Backspace would change the
        // text if the field took them.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "typed");
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Confirms with OK, so a changed field would show in the settings.
        test::PressOk(w);
    }});
    EXPECT_EQ(settings.programpath, "/games/zarn/zarnvel");
}

// The weapon order dialog stores its values on its own OK. Leaving the setup dialog with Escape
// afterwards drops the path, the slot and the config name, but does not take the weapon order
// back.
TEST_F(GameSetupTest, CancelKeepsTheSettingsButNotTheWeaponOrderConfirmedMeanwhile) {
    settings.gamedir1 = "/games/zarn/zarn.wad";
    settings.configfile = "mycfg";
    Run({[](OpenWindow& w) {
             w.Item(game_setup::kFirstPathEdit).SetText("/elsewhere/other.wad");
             w.Item(game_setup::kFirstRadio + 2).Click();
             w.Item(game_setup::kConfigCombo).SetText("newcfg");
             // The second action plays during this click and closes the inner dialog, so the next
             // line already sees the setup dialog on its own again.
             w.Item(game_setup::kWeaponOrderButton).Click();
             EXPECT_TRUE(w.IsOpen());
             w.PressKey(OpenWindow::Key::Escape);
         },
         [](OpenWindow& order) {
             EXPECT_EQ(order.Caption(), "Edit Preferred Weapons Order (tm)");
             order.Item(weapon_order::kOriginalCheck).Click(); // the original weapon change off
             // The first slider stands for the first digit of the stored order, so 9 here gives
             // the leading 9 of 914576328 below.
             platform::ui::Slider(order.Item(weapon_order::kFirstSlider)).SetPos(9);
             test::PressOk(order);
         }});
    EXPECT_EQ(settings.gamedir1, "/games/zarn/zarn.wad");
    EXPECT_EQ(settings.gamedir, 0);
    EXPECT_EQ(settings.configfile, "mycfg");
    // The name that was dropped must not turn up in the history either.
    EXPECT_EQ(settings.cmbconfigs, "");
    EXPECT_EQ(settings.originalwpn, 0);
    EXPECT_EQ(settings.weaponorder, "914576328");
}

TEST_F(GameSetupTest, ConfigFileIsAHistoryComboOfEightCharacters) {
    settings.cmbconfigs = "first";
    Run({[](OpenWindow& w) {
        // Types into the line edit inside the combo box, as the keyboard does, so that the length
        // limit applies: longconfigname has 14 characters and stops after the eighth, giving
        // longconf.
        auto* edit = WidgetOf(w.Item(game_setup::kConfigCombo))->findChild<QLineEdit*>();
        edit->setFocus();
        QTest::keyClicks(edit, "longconfigname");
        EXPECT_EQ(w.Item(game_setup::kConfigCombo).Text(), "longconf");
        test::PressOk(w);
    }});
    EXPECT_EQ(settings.configfile, "longconf");
    // The new name goes to the end of the stored history, behind a tab, as the newest entry.
    EXPECT_EQ(settings.cmbconfigs, "first\tlongconf");
}

// Presses one browse button per case and checks the field, then the request that the picker
// received. The setup dialog is closed without OK, so the settings must keep their start values.
TEST_F(GameSetupTest, BrowsingSetsOnlyTheField) {
    // One slash and 259 letters make 260 characters, more than the 258 a field takes. Such a path
    // is refused whole and not cut: the field keeps "start 2".
    const std::string tooLong = "/" + std::string(259, 'x'); // 260 characters
    struct Case {
        const char* name;
        int button;
        std::vector<std::string> picked; // empty: the user cancels
        int field;
        const char* filter;
        bool executables;
        std::string shown;
    } cases[] = {
        {"the program", // one that can be run
         game_setup::kBrowseProgram,
         {FAKE_ENGINE_PATH},
         game_setup::kProgramEdit,
         kProgramFilter,
         true,
         FAKE_ENGINE_PATH},
        {"slot 0",
         game_setup::kFirstBrowseSlot,
         {"/games/zarn/ZARN.WAD"},
         game_setup::kFirstPathEdit,
         kWadFilter,
         false,
         "/games/zarn/ZARN.WAD"},
        {"slot 3",
         game_setup::kFirstBrowseSlot + 3,
         {"/games/zarn2/zarn2.wad"},
         game_setup::kFirstPathEdit + 3,
         kWadFilter,
         false,
         "/games/zarn2/zarn2.wad"},
        {"cancelled",
         game_setup::kFirstBrowseSlot + 1,
         {},
         game_setup::kFirstPathEdit + 1,
         kWadFilter,
         false,
         "start 1"},
        {"a path longer than a field takes",
         game_setup::kFirstBrowseSlot + 2,
         {tooLong},
         game_setup::kFirstPathEdit + 2,
         kWadFilter,
         false,
         "start 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = DefaultSettings();
        // Slot 1 is selected while slots 0, 2 and 3 are browsed, so a browse button that also
        // selected its slot would be noticed.
        settings.gamedir = 1;
        settings.programpath = "start program";
        settings.gamedir1 = "start 0";
        settings.gamedir2 = "start 1";
        settings.gamedir3 = "start 2";
        settings.gamedir4 = "start 3";
        // The picker should open at what the field shows. Path fields have consecutive ids, so the
        // field of slot 3 gives "start 3".
        const std::string start =
            c.field == game_setup::kProgramEdit
                ? "start program"
                : "start " + std::to_string(c.field - game_setup::kFirstPathEdit);
        // The user is shared by the cases, and the check below expects exactly one request.
        user.fileRequests.clear();
        // An empty list stands for a cancelled picker, which leaves the field as it was.
        user.PickFiles(c.picked);
        Run({[&](OpenWindow& w) {
            w.Item(c.button).Click();
            EXPECT_EQ(w.Item(c.field).Text(), c.shown);
            EXPECT_EQ(CheckedRadios(w), std::vector<int>{1}) << "the slot is not selected";
            w.Close();
        }});
        ASSERT_EQ(user.fileRequests.size(), 1u);
        const platform::ui::OpenFileRequest& request = user.fileRequests[0];
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.executablesOnly, c.executables);
        EXPECT_EQ(request.start, start);
        EXPECT_FALSE(request.multiSelect);
        EXPECT_EQ(settings.programpath, "start program") << "browsing stores nothing";
        EXPECT_EQ(settings.gamedir4, "start 3");
    }
}

TEST_F(GameSetupTest, BrowsedPathIsStoredOnOk) {
    user.PickFiles({"/games/zarn2/zarn2.wad"});
    Run({[](OpenWindow& w) {
        w.Item(game_setup::kFirstBrowseSlot + 1).Click();
        test::PressOk(w);
    }});
    // Slots count from 0 and the settings from 1, so browsing for slot 1 fills gamedir2.
    EXPECT_EQ(settings.gamedir2, "/games/zarn2/zarn2.wad");
}

// The real open-file dialog: which files each picker lists in a folder.
TEST(BrowseForFile, ListsTheFilesEachPickerOffers) {
    namespace fs = std::filesystem;
    test::ScratchDir scratch;
    for (const char* name : {"ZARN.WAD", "zarn2.wad", "Maps.Wad", "notes.txt", "zarnvel"})
        test::WriteFile(scratch.path() / name, "x");
    // Makes this the one file that can be run, so the program picker must leave out the other
    // four.
    fs::permissions(scratch.path() / "zarnvel", fs::perms::owner_exec, fs::perm_options::add);
    fs::create_directory(scratch.path() / "sub");
    // The folder sub is listed in both cases, because the user has to be able to enter it. The
    // names are in byte order, capitals first, to match the sorted result. The WAD filter must
    // ignore case, or Maps.Wad and ZARN.WAD would be missing.
    struct Case {
        const char* filter;
        bool executables;
        const char* start; // preselected: confirming chooses it
        std::vector<std::string> listed;
    } cases[] = {
        {kWadFilter, false, "zarn2.wad", {"Maps.Wad", "ZARN.WAD", "sub", "zarn2.wad"}},
        {kProgramFilter, true, "zarnvel", {"sub", "zarnvel"}},
    };
    const QString folder = QString::fromStdString(scratch.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        std::vector<std::string> listed;
        // BrowseForFile blocks, so the work on its dialog is queued beforehand and runs in the
        // dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Finds the file list by its object name in Qt's own dialog; a native dialog would
            // have no such widget.
            auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            ASSERT_NE(view, nullptr);
            const auto names = [&] {
                std::vector<std::string> shown;
                QAbstractItemModel* model = view->model();
                // Counts rows below the view's root index, since the model holds the file system
                // and the view shows one folder of it.
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                    shown.push_back(
                        model->index(row, 0, view->rootIndex()).data().toString().toStdString());
                // Sorted so that the comparison does not depend on the order in which the dialog
                // shows the files.
                std::sort(shown.begin(), shown.end());
                return shown;
            };
            // The folder is read on another thread; once it is loaded nothing more arrives.
            auto* files = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(files, nullptr);
            bool loaded = false;
            QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog,
                             [&](const QString& path) {
                                 // Other folders can be reported too. Comparing QFileInfo objects
                                 // and not strings accepts the same folder in another spelling,
                                 // for instance with a slash at the end.
                                 if (QFileInfo(path) == QFileInfo(folder))
                                     loaded = true;
                             });
            // Waits with the event loop running, which the signal needs to get here from the other
            // thread. After five seconds the check fails instead of hanging.
            EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000)) << "the folder is not read";
            listed = names();
            // Called by name because QFileDialog::accept is protected. It confirms the preselected
            // file and ends the blocking call.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<std::string> chosen =
            BrowseForFile(nullptr, scratch.dir() + c.start, c.filter, c.executables);
        EXPECT_EQ(listed, c.listed);
        // The start path had a file name in it, and confirming without a choice must return just
        // that file.
        EXPECT_EQ(chosen, (scratch.path() / c.start).string());
    }
}

} // namespace
