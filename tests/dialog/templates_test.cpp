// Every template of the program makes a window through the loader, with the controls the code
// addresses by number.
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "support/scripted_user.h"

#include <QDialog>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;

namespace {

struct Template {
    int number;
    bool page;
    std::vector<int> controls; // a sample of the numbers the code relies on
};

const Template kTemplates[] = {
    {101, false, {}},
    {105, false, {1140}},
    {109, false, {}},
    {111, false, {1141}},
    {112, false, {}},
    {117, false, {}},
    {118, false, {1, 2, 1028, 1029, 1030, 1059, 1060}},
    {119, false, {1, 2, 1059, 1060}},
    {136, false, {1}},
    {139, false, {1}},
    {107, true, {1142}},
    {125, true, {}},
    {126, true, {}},
    {128, true, {1143}},
    {136, true, {1}},
};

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
