// Every dialog and sheet fits the screen it opens on, its OK and Cancel in view and each control
// reached by Tab scrolled into view. The suite runs this on its usual screen and again on small
// and scaled ones (tests/CMakeLists.txt).
#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "program_templates.h"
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

INSTANTIATE_TEST_SUITE_P(Templates, FitsTheScreen, testing::ValuesIn(test::kDialogTemplates));

TEST(FitsTheScreenSheets, EveryPageOfEverySheet) {
    for (auto [first, second] : test::kSheetPages) {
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
