// Every template of the program makes a window through the loader, with the controls the code
// addresses by number and no default button but the one the template marks.
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "support/scripted_user.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

struct Template {
    int number;
    bool page;
    std::vector<int> controls; // a sample of the numbers the code relies on
    std::vector<int> defaults; // the buttons marked as default ones
};

const Template kTemplates[] = {
    {101, false, {}, {1009}},
    {105, false, {1140}, {1}},
    {109, false, {}, {1}},
    {111, false, {1141}, {1}},
    {112, false, {}, {}},
    {117, false, {}, {1}},
    {118, false, {1, 2, 1028, 1029, 1030, 1059, 1060}, {1}},
    {119, false, {1, 2, 1059, 1060}, {1}},
    {136, false, {1}, {1}},
    {139, false, {1}, {}},
    // In a sheet, the sheet's own OK (1) is the default button.
    {107, true, {1142}, {1}},
    {125, true, {}, {1}},
    {126, true, {}, {1}},
    {128, true, {1143}, {1}},
    {136, true, {1}, {1, 1}}, // the sheet's and the template's own
};

// The template's push buttons that are default ones now.
std::vector<int> DefaultButtons(const OpenWindow& window) {
    std::vector<int> ids;
    for (QPushButton* button : window.widget()->findChildren<QPushButton*>()) {
        const int id = platform::ui::Control(button).Id();
        if (button->isDefault() && id != 0)
            ids.push_back(id);
    }
    return ids;
}

class Plain : public platform::ui::Dialog {
  public:
    using Dialog::Dialog;
};

class Page : public platform::ui::PropertyPage {
  public:
    using PropertyPage::PropertyPage;
};

TEST(Templates, EveryTemplateMakesItsWindow) {
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.number);
        test::ScriptedUser user;
        bool opened = false;
        user.Then([&](OpenWindow& window) {
            opened = true;
            EXPECT_FALSE(window.Caption().empty());
            for (int id : t.controls)
                EXPECT_TRUE(window.Item(id)) << "control " << id;
            EXPECT_EQ(DefaultButtons(window), t.defaults) << "as the window opens";
            // A button that takes the focus does not become the default one (focus events
            // need an active window).
            window.widget()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.widget()));
            for (QPushButton* button : window.widget()->findChildren<QPushButton*>()) {
                button->setFocus(Qt::TabFocusReason);
                EXPECT_EQ(DefaultButtons(window), t.defaults) << button->objectName().toStdString();
            }
            window.Close();
        });
        if (t.page) {
            Page page(t.number);
            platform::ui::PropertySheet sheet("Sheet");
            sheet.AddPage(page);
            sheet.DoModal();
        } else {
            Plain dialog(t.number);
            dialog.DoModal();
        }
        EXPECT_TRUE(opened);
    }
}

} // namespace
