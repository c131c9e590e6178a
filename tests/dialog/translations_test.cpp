// The windows speak the user's language: German texts, the toolkit's buttons and file dialog
// included, where the locale is German; the texts as written in the C locale and where English
// comes first. CTest runs these under each such locale (dialog_language_*), naming the language
// it expects in ZVL_EXPECTED_LANGUAGE.
#include "app/launcher_dialog.h"
#include "app/main_dialog_controls.h"
#include "app/setup_name_dialog.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/multiplayer_sheet.h"
#include "platform/network.h"
#include "platform/testing/widgets.h"
#include "platform/translations.h"
#include "platform/ui/dialog.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

using platform::ui::OpenWindow;

namespace {

struct Texts {
    std::string launch, setup;            // the main window's buttons
    std::string gameSetup, find, slotOne; // the game setup's caption, Find, slot 1's name
    std::string yes, no;                  // a message box's buttons
    std::string lookIn, cancel;           // the toolkit's file dialog
    std::string status;                   // the main window's status lines, from the code
    std::string noName;                   // the box for a set-up name left empty
    std::string multiplayer;              // the multiplayer sheet's caption
};

const std::map<std::string, Texts> kTexts = {
    {"en",
     {"Launch", "Setup...", "Game setup", "&Find", "Game WAD slot 1", "&Yes", "&No",
      "Look in:", "Cancel", "IWAD: zarn2\r\nConfig: my.cfg\r\nRenderer: Unknown",
      "A set-up needs a name.", "Start a multiplayer game"}},
    {"de",
     {"Starten", "Einstellungen...", "Spieleinrichtung", "&Suchen", "Spiel-WAD-Platz 1", "&Ja",
      "&Nein", "Suchen in:", "Abbrechen",
      "IWAD: zarn2\r\nKonfiguration: my.cfg\r\nDarstellung: Unbekannt",
      "Ein Profil braucht einen Namen.", "Ein Mehrspielerspiel starten"}},
};

std::string Shown(const QString& text) {
    return text.toStdString();
}

class Translations : public testing::Test {
  protected:
    void SetUp() override {
        const char* language = std::getenv("ZVL_EXPECTED_LANGUAGE");
        if (!language)
            GTEST_SKIP() << "for CTest's runs under a set locale";
        ASSERT_TRUE(kTexts.count(language)) << language;
        want_ = kTexts.at(language);
        platform::InstallTranslations();
    }
    void TearDown() override {
        // The translators are the application's children; each takes itself out as it goes.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete translator;
    }

    // The texts of template `number`'s window as it opens.
    void Look(int number, std::function<void(OpenWindow&)> look) {
        test::ScriptedUser user;
        user.Then([&](OpenWindow& w) {
            look(w);
            w.Close();
        });
        platform::ui::Dialog dialog(number);
        dialog.DoModal();
        EXPECT_TRUE(user.AllActionsUsed());
    }

    Texts want_;
    // The file dialog keeps its history in the home's settings.
    test::ScratchDir scratch_;
    test::ScratchHome home_{scratch_.path()};
};

TEST_F(Translations, TheMainWindowAndTheGameSetup) {
    Look(main_dialog::kTemplate, [&](OpenWindow& w) {
        EXPECT_EQ(w.Item(main_dialog::kLaunch).Text(), want_.launch);
        EXPECT_EQ(w.Item(main_dialog::kSetup).Text(), want_.setup);
    });
    Look(game_setup::kTemplate, [&](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), want_.gameSetup);
        EXPECT_EQ(w.Item(game_setup::kFindIwads).Text(), want_.find);
        EXPECT_EQ(Shown(WidgetOf(w.Item(game_setup::kFirstRadio))->accessibleName()),
                  want_.slotOne);
    });
}

TEST_F(Translations, TheToolkitsOwnButtonsAndFileDialog) {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Shown(box.button(QMessageBox::Yes)->text()), want_.yes);
    EXPECT_EQ(Shown(box.button(QMessageBox::No)->text()), want_.no);

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(Shown(lookIn->text()), want_.lookIn);
    const auto* buttons = files.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(Shown(buttons->button(QDialogButtonBox::Cancel)->text()), want_.cancel);
}

// The texts the code gives the windows: formats translated before the names go in, a box's
// text, a sheet's caption.
TEST_F(Translations, TheCodesOwnTexts) {
    Settings settings = DefaultSettings();
    settings.gamedir1 = "/games/zarn2/zarn2.wad";
    settings.configfile = "my.cfg";
    settings.displaymode = 7; // none of the renderers
    EXPECT_EQ(StatusText(settings), want_.status);

    test::MessageRecorder boxes;
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) {
        w.Item(platform::ui::kIdOk).Click(); // with no name
        w.Close();
    });
    CSetupNameDlg name(nullptr);
    name.DoModal();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{want_.noName});

    platform::SetAddressResolver({[] { return platform::HostAddress{}; },
                                  [] { return std::vector<std::string>{"127.0.0.1"}; }});
    user.Then([&](OpenWindow& w) {
        EXPECT_EQ(w.Caption(), want_.multiplayer);
        w.Close();
    });
    CMultiplayerSheet sheet;
    sheet.DoModal(settings);
    platform::SetAddressResolver({});
    EXPECT_TRUE(user.AllActionsUsed());
}

} // namespace
