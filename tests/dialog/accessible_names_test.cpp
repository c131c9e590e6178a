// Every control a user can reach has a name of its own in the accessibility tree, so that a
// screen reader can tell the controls apart.
#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/up_down.h"
#include "program_templates.h"
#include "support/scripted_user.h"

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

using platform::ui::OpenWindow;

namespace {

// Name -> the roles of the focusable controls that have it, under `node`.
void CollectNames(QAccessibleInterface* node, std::multimap<std::string, std::string>& names) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // An invisible child is skipped with everything under it, so what it contains is not
        // collected either.
        if (!child || child->state().invisible)
            continue;
        if (child->state().focusable) {
            const QObject* object = child->object();
            // The value only describes the control for a failure message: object name, class and
            // parent's name, or the role number when no object stands behind the node. A multimap
            // keeps controls of the same name side by side, so that a clash can be counted.
            names.emplace(
                child->text(QAccessible::Name).toStdString(),
                object ? object->objectName().toStdString() + "/" +
                             object->metaObject()->className() + " in " +
                             (node->object() ? node->object()->objectName().toStdString() : "?")
                       : "? role " + std::to_string(int(child->role())) + " in " +
                             (node->object() ? node->object()->objectName().toStdString() : "?"));
        }
        // A combo box's edit field and a tab list's tabs are parts of it, read out with it.
        if (child->role() != QAccessible::ComboBox && child->role() != QAccessible::PageTabList)
            CollectNames(child, names);
    }
}

// Collects the names in the whole window and expects each to be non-empty and to occur once. It
// closes the window itself, because DoModal in the calling test returns only after that.
void ExpectNamesTellControlsApart(OpenWindow& w) {
    QWidget* window = platform::ui::WindowOf(w);
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(w.Caption());
    std::multimap<std::string, std::string> names;
    CollectNames(QAccessible::queryAccessibleInterface(window), names);
    for (auto it = names.begin(); it != names.end(); ++it) {
        EXPECT_FALSE(it->first.empty()) << it->second << " has no name";
        if (!it->first.empty()) {
            // Both holders of a shared name fail here, so the log describes each of them.
            EXPECT_EQ(names.count(it->first), 1u)
                << it->second << " shares the name \"" << it->first << '"';
        }
    }
    w.Close();
}

// The parameter is the template of the dialog to open, taken from test::kDialogTemplates.
class AccessibleNames : public testing::TestWithParam<int> {};

TEST_P(AccessibleNames, EveryDialog) {
    test::ScriptedUser user;
    // The action is queued before DoModal, which does not return while the window is open.
    user.Then(ExpectNamesTellControlsApart);
    platform::ui::Dialog dialog(GetParam());
    dialog.DoModal();
    // Without this the test would pass if no window had reached the action.
    EXPECT_TRUE(user.AllActionsUsed());
}

INSTANTIATE_TEST_SUITE_P(Templates, AccessibleNames, testing::ValuesIn(test::kDialogTemplates));

TEST(AccessibleNamesSheets, EveryPage) {
    for (const auto& pages : test::kSheetPages) {
        // Each page gets a sheet of its own, so names are compared within one page and not across
        // the pages of a pair.
        for (int page : {pages.first, pages.second}) {
            platform::ui::PropertyPage only(page);
            platform::ui::PropertySheet sheet("Sheet");
            sheet.AddPage(only);
            test::ScriptedUser user;
            user.Then(ExpectNamesTellControlsApart);
            sheet.DoModal();
            EXPECT_TRUE(user.AllActionsUsed());
        }
    }
}

TEST(AccessibleNamesSheets, AnUpDownIsASpinButtonNamedAsItsFieldWithItsNumber) {
    platform::ui::PropertyPage server(server_page::kTemplate);
    platform::ui::PropertySheet sheet("Sheet");
    sheet.AddPage(server);
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) {
        // Found by its Qt object name, as the edit field is below; renaming either in the page
        // makes findChild return null.
        QWidget* upDown = platform::ui::WindowOf(w)->findChild<QWidget*>("timeLimitUpDown");
        ASSERT_NE(upDown, nullptr);
        // As the page sets it up when it opens.
        platform::ui::UpDown control(platform::ui::ControlOf(upDown));
        control.SetRange(1, 999);
        control.SetBuddy(w.Item(server_page::kTimeLimit));
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(upDown);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->role(), QAccessible::SpinBox);
        EXPECT_EQ(spin->text(QAccessible::Name).toStdString(), "Minutes of the time limit");
        QAccessibleValueInterface* value = spin->valueInterface();
        ASSERT_NE(value, nullptr);
        // Asks for five more than the reported maximum, 1004 when that is 999; the value has to
        // stay at the maximum, and the edit field has to show the same number.
        value->setCurrentValue(value->maximumValue().toInt() + 5); // kept within the range
        EXPECT_EQ(value->currentValue(), value->maximumValue());
        EXPECT_EQ(platform::ui::WindowOf(w)->findChild<QLineEdit*>("timeLimitEdit")->text(),
                  value->maximumValue().toString());
        w.Close();
    });
    sheet.DoModal();
    EXPECT_TRUE(user.AllActionsUsed());
}

} // namespace
