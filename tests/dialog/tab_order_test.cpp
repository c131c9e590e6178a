// Tab walks every template's controls in the order its <tabstops> list gives, in a plain dialog
// and on a page of a sheet, where the sheet's OK, Cancel and page tabs follow the page's controls.
#include "dialogs/client_page_controls.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/server_page_controls.h"
#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "support/scripted_user.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using platform::ui::OpenWindow;

namespace {

struct TemplateFile {
    int number = 0;
    bool page = false; // its root is a plain widget, made for a sheet
    QStringList tabStops;
};

TemplateFile ReadTemplate(int number) {
    TemplateFile file{number, false, {}};
    QFile source(QStringLiteral(":/template/%1").arg(number));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << number;
    QXmlStreamReader reader(&source);
    bool root = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (root && reader.name() == QLatin1String("widget")) {
            file.page =
                reader.attributes().value(QLatin1String("class")) != QLatin1String("QDialog");
            root = false;
        } else if (reader.name() == QLatin1String("tabstop")) {
            file.tabStops << reader.readElementText();
        }
    }
    return file;
}

// The program's own templates (the tests' fixtures are numbered from 9000).
std::vector<TemplateFile> ProgramTemplates() {
    std::vector<TemplateFile> files;
    for (const QString& name : QDir(QStringLiteral(":/template")).entryList()) {
        if (const int number = name.toInt(); number > 0 && number < 9000)
            files.push_back(ReadTemplate(number));
    }
    return files;
}

// The radio buttons `radio` excludes, itself among them.
QList<QAbstractButton*> Mates(QRadioButton* radio) {
    QList<QAbstractButton*> mates;
    if (radio->group()) {
        if (radio->group()->exclusive())
            mates = radio->group()->buttons();
    } else if (radio->autoExclusive()) {
        for (QRadioButton* other :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other->autoExclusive() && !other->group())
                mates << other;
    }
    return mates;
}

bool AnyChecked(const QList<QAbstractButton*>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [](QAbstractButton* button) { return button->isChecked(); });
}

// Tab enters a group of radio buttons at its checked one. As a page or dialog would set its
// state, the first listed button of a group with none checked is checked.
void CheckEveryGroup(QWidget* root, const QStringList& names) {
    for (const QString& name : names)
        if (auto* radio = root->findChild<QRadioButton*>(name); radio && !AnyChecked(Mates(radio)))
            radio->setChecked(true);
}

bool UncheckedInGroup(QWidget* control) {
    auto* radio = qobject_cast<QRadioButton*>(control);
    return radio && !radio->isChecked() && AnyChecked(Mates(radio));
}

// The listed controls Tab can reach now, by name; a listed name the window lacks is kept, so
// that it fails the comparison.
QStringList Reachable(QWidget* root, const QStringList& names) {
    QStringList reachable;
    for (const QString& name : names) {
        QWidget* control = root->findChild<QWidget*>(name);
        if (!control || (control->isEnabled() && control->isVisibleTo(root) &&
                         (control->focusPolicy() & Qt::TabFocus) && !UncheckedInGroup(control)))
            reachable << name;
    }
    return reachable;
}

QString FocusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// From the first control, one round of Tab presses; then Shift+Tab walks it back.
void ExpectRound(QWidget* window, const QStringList& expected) {
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(FocusName().toStdString(), expected.first().toStdString()) << "as the window opens";
    QStringList forward;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
        forward << FocusName();
    }
    EXPECT_EQ(forward.join(u' ').toStdString(),
              (expected.mid(1) + expected.first(1)).join(u' ').toStdString());
    QStringList backward;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Backtab);
        backward.prepend(FocusName());
    }
    EXPECT_EQ(backward.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

class Plain : public platform::ui::Dialog {
  public:
    using Dialog::Dialog;
};

class Page : public platform::ui::PropertyPage {
  public:
    using PropertyPage::PropertyPage;
};

void Activate(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(TabOrder, EveryDialogTemplateFollowsItsTabStops) {
    for (const TemplateFile& t : ProgramTemplates()) {
        if (t.page)
            continue;
        SCOPED_TRACE(t.number);
        test::ScriptedUser user;
        user.Then([&](OpenWindow& w) {
            Activate(WindowOf(w));
            CheckEveryGroup(WindowOf(w), t.tabStops);
            ExpectRound(WindowOf(w), Reachable(WindowOf(w), t.tabStops));
            w.Close();
        });
        Plain dialog(t.number);
        dialog.DoModal();
    }
}

// The control numbers of a template's tab stops, in their order.
std::vector<int> TabStopNumbers(int number) {
    QFile source(QStringLiteral(":/template/%1").arg(number));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << number;
    QXmlStreamReader reader(&source);
    std::map<QString, int> numbers; // by control name
    QStringList widgets;            // the widgets the reader is in
    QStringList stops;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("widget"))
            widgets.removeLast();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("widget")) {
            widgets << reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("property") &&
                   reader.attributes().value(QLatin1String("name")) == QLatin1String("rid") &&
                   !widgets.isEmpty()) {
            reader.readNextStartElement();
            numbers[widgets.last()] = reader.readElementText().toInt();
        } else if (reader.name() == QLatin1String("tabstop")) {
            stops << reader.readElementText();
        }
    }
    std::vector<int> order;
    for (const QString& name : stops)
        order.push_back(numbers.count(name) ? numbers[name] : -1);
    return order;
}

// The game setup dialog and the multiplayer pages keep the tab order of their control tables
// (the controls added since, last or beside their kin).
TEST(TabOrder, GameSetupAndMultiplayerPagesKeepTheirTemplateOrder) {
    namespace gs = game_setup;
    namespace cp = client_page;
    namespace sp = server_page;
    EXPECT_EQ(TabStopNumbers(gs::kTemplate),
              (std::vector<int>{
                  platform::ui::kIdOk,      gs::kProgramEdit,         gs::kBrowseProgram,
                  gs::kEngineCombo,         gs::kEnginesButton,       gs::kFirstPathEdit,
                  gs::kFirstBrowseSlot,     gs::kFirstPathEdit + 1,   gs::kFirstBrowseSlot + 1,
                  gs::kFirstPathEdit + 2,   gs::kFirstBrowseSlot + 2, gs::kFirstPathEdit + 3,
                  gs::kFirstBrowseSlot + 3, gs::kFindIwads,           gs::kWeaponOrderButton,
                  gs::kConfigCombo,         gs::kFirstRadio,          gs::kFirstRadio + 3,
                  gs::kFirstRadio + 1,      gs::kFirstRadio + 2}));
    EXPECT_EQ(TabStopNumbers(cp::kTemplate),
              (std::vector<int>{cp::kTcpIp, cp::kIpx, cp::kRecordDemo, cp::kSplitScreen,
                                cp::kConnectLan, cp::kConnectServer, cp::kServerAddress,
                                cp::kAddOptions, cp::kResponseFile}));
    EXPECT_EQ(TabStopNumbers(sp::kTemplate),
              (std::vector<int>{sp::kTcpIp,           sp::kIpx,         sp::kPlayers,
                                sp::kRecordDemo,      sp::kSplitScreen, sp::kSkill,
                                sp::kGameMode,        sp::kTeamPlay,    sp::kMap,
                                sp::kUseTimeLimit,    sp::kTimeLimit,   sp::kUseFragLimit,
                                sp::kFragLimit,       sp::kTeamDamage,  sp::kNoMonsters,
                                sp::kRespawnMonsters, sp::kAddFiles,    sp::kBrowseAddFiles,
                                sp::kNoTime,          sp::kAddOptions,  sp::kBrowseAddOptions,
                                sp::kResponseFile}));
}

// Each page of a two-page sheet, shown first and reached by Ctrl+Tab: its controls, then OK,
// Cancel and the tabs; Ctrl+Shift+Tab turns back from its first control. A dialog template that
// serves as a page is tried too.
TEST(TabOrder, EveryPageFollowsItsTabStopsThenTheSheetsButtons) {
    std::vector<TemplateFile> pages;
    for (const TemplateFile& t : ProgramTemplates())
        if (t.page || t.number == 136)
            pages.push_back(t);
    ASSERT_GE(pages.size(), 2u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const TemplateFile& t = pages[i];
        const TemplateFile& other = pages[(i + 1) % pages.size()];
        SCOPED_TRACE(t.number);
        for (bool shownFirst : {true, false}) {
            SCOPED_TRACE(shownFirst ? "shown first" : "reached by Ctrl+Tab");
            Page page(t.number);
            Page otherPage(other.number);
            platform::ui::PropertySheet sheet("Sheet");
            sheet.AddPage(shownFirst ? page : otherPage);
            sheet.AddPage(shownFirst ? otherPage : page);
            test::ScriptedUser user;
            user.Then([&](OpenWindow& w) {
                QWidget* window = WindowOf(w);
                auto* tabs = window->findChild<QTabWidget*>();
                Activate(window);
                if (!shownFirst) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                    EXPECT_EQ(sheet.ActiveIndex(), 1);
                    tabs->tabBar()->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
                }
                // Both pages may have controls of the same name.
                CheckEveryGroup(tabs->currentWidget(), t.tabStops);
                const QStringList controls = Reachable(tabs->currentWidget(), t.tabStops);
                ASSERT_FALSE(controls.isEmpty());
                ExpectRound(window, controls + QStringList{QStringLiteral("sheetOkButton"),
                                                           QStringLiteral("sheetCancelButton"),
                                                           QStringLiteral("qt_tabwidget_tabbar")});
                // Back to the other page from this page's first control.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                Qt::ControlModifier | Qt::ShiftModifier);
                EXPECT_EQ(sheet.ActiveIndex(), shownFirst ? 1 : 0);
                w.Close();
            });
            sheet.DoModal();
        }
    }
}

} // namespace
