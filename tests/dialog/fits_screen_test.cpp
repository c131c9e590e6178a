// Every dialog and sheet fits the screen it opens on, its OK and Cancel in view and each control
// reached by Tab scrolled into view. The suite runs this on its usual screen and again on small
// and scaled ones (tests/CMakeLists.txt).
#include "app/main_dialog_controls.h"
#include "app/setup_name_controls.h"
#include "app/welcome_controls.h"
#include "demos/demo_info_controls.h"
#include "demos/demos_controls.h"
#include "demos/new_demo_controls.h"
#include "dialogs/advanced_setup_controls.h"
#include "dialogs/client_page_controls.h"
#include "dialogs/engines_controls.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/server_page_controls.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/weapon_order_controls.h"
#include "help/console_commands_controls.h"
#include "help/misc_options_controls.h"
#include "help/readme_page_controls.h"
#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "support/scripted_user.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The part of `widget` its parents leave in view, in the window's coordinates.
QRect InView(const QWidget* widget) {
    QRect part(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        part &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
    return part;
}

void ExpectFitsItsScreen(OpenWindow& w) {
    QWidget* window = platform::ui::WindowOf(w);
    ASSERT_NE(window, nullptr);
    const QRect room = window->screen()->availableGeometry();
    SCOPED_TRACE(w.Caption() + " on " + Describe(room));
    EXPECT_TRUE(room.contains(window->frameGeometry())) << Describe(window->frameGeometry());
    for (int id : {platform::ui::kIdOk, platform::ui::kIdCancel}) {
        QWidget* button = platform::ui::WidgetOf(w.Item(id));
        if (!button)
            continue;
        EXPECT_EQ(InView(button).size(), button->size()) << "button " << id;
        EXPECT_TRUE(room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << "button " << id;
    }
    // Round the whole tab ring: whatever gets the focus can be seen. The window has the
    // keyboard, as the user's window would.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (int i = 0; i < 40; ++i) {
        w.PressKey(OpenWindow::Key::Tab);
        QWidget* focused = window->focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_FALSE(InView(focused).isEmpty())
            << focused->metaObject()->className() << " " << focused->objectName().toStdString()
            << (focused->isVisible() ? " visible" : " hidden") << " has the focus out of view";
    }
    w.Close();
}

class FitsTheScreen : public testing::TestWithParam<int> {};

TEST_P(FitsTheScreen, EveryDialog) {
    test::ScriptedUser user;
    user.Then(ExpectFitsItsScreen);
    platform::ui::Dialog dialog(GetParam());
    dialog.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
}

INSTANTIATE_TEST_SUITE_P(Templates, FitsTheScreen,
                         testing::Values(main_dialog::kTemplate, welcome::kTemplate,
                                         game_setup::kTemplate, advanced_setup::kTemplate,
                                         weapon_order::kTemplate, single_map::kTemplate,
                                         demos::kTemplate, demo_info::kTemplate,
                                         new_demo::kTemplate, console_commands::kTemplate,
                                         engines::kTemplate, setup_name::kTemplate));

TEST(FitsTheScreenSheets, EveryPageOfEverySheet) {
    const std::vector<std::pair<int, int>> sheets = {
        {server_page::kTemplate, client_page::kTemplate},
        {readme_page::kTemplate, misc_options::kTemplate}};
    for (auto [first, second] : sheets) {
        platform::ui::PropertyPage a(first), b(second);
        platform::ui::PropertySheet sheet("Sheet");
        sheet.AddPage(a);
        sheet.AddPage(b);
        for (int start : {0, 1}) {
            sheet.SetStartPage(start);
            test::ScriptedUser user;
            user.Then(ExpectFitsItsScreen);
            sheet.DoModal();
            EXPECT_TRUE(user.AllActionsUsed());
        }
    }
}

} // namespace
