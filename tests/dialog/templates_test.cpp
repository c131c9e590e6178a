// Every template of the program makes a window through the loader, with the controls the code
// addresses by number and no default button but the one the template marks.
#include "app/main_dialog_controls.h"
#include "app/welcome_controls.h"
#include "demos/demo_info_controls.h"
#include "demos/demos_controls.h"
#include "demos/new_demo_controls.h"
#include "dialogs/advanced_setup_controls.h"
#include "dialogs/client_page_controls.h"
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

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::kIdCancel;
using platform::ui::kIdOk;
using platform::ui::OpenWindow;

namespace {

struct Template {
    int number;
    bool page;
    std::vector<int> controls; // a sample of the numbers the code relies on
    std::vector<int> defaults; // the buttons marked as default ones
};

const Template kTemplates[] = {
    {main_dialog::kTemplate, false, {}, {main_dialog::kLaunch}},
    {game_setup::kTemplate, false, {game_setup::kFindIwads}, {kIdOk}},
    {advanced_setup::kTemplate, false, {}, {kIdOk}},
    {single_map::kTemplate, false, {single_map::kResponseFile}, {kIdOk}},
    {demos::kTemplate, false, {}, {}},
    {weapon_order::kTemplate, false, {}, {kIdOk}},
    {demo_info::kTemplate,
     false,
     {kIdOk, kIdCancel, demo_info::kExe, demo_info::kPwads, demo_info::kIwad, demo_info::kFileName,
      demo_info::kComments},
     {kIdOk}},
    {new_demo::kTemplate,
     false,
     {kIdOk, kIdCancel, new_demo::kFileName, new_demo::kComments},
     {kIdOk}},
    {console_commands::kTemplate, false, {kIdOk}, {kIdOk}},
    {welcome::kTemplate, false, {kIdOk}, {}},
    // In a sheet, the sheet's own OK is the default button.
    {client_page::kTemplate, true, {client_page::kResponseFile}, {kIdOk}},
    {readme_page::kTemplate, true, {}, {kIdOk}},
    {misc_options::kTemplate, true, {}, {kIdOk}},
    {server_page::kTemplate, true, {server_page::kResponseFile}, {kIdOk}},
    {console_commands::kTemplate,
     true,
     {kIdOk},
     {kIdOk, kIdOk}}, // the sheet's and the template's own
};

// The template's push buttons that are default ones now.
std::vector<int> DefaultButtons(const OpenWindow& window) {
    std::vector<int> ids;
    for (QPushButton* button : WindowOf(window)->findChildren<QPushButton*>()) {
        const int id = platform::ui::ControlOf(button).Id();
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
            WindowOf(window)->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(window)));
            for (QPushButton* button : WindowOf(window)->findChildren<QPushButton*>()) {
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
