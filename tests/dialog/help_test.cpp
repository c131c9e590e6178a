/*
 * Opens the console command dialog and the help sheet under a scripted user and compares their
 * titles, tree and texts with literal values. Both tests queue a callback before DoModal; it runs
 * while the window is open and must end it, with Escape or OK, for DoModal to return the result
 * checked afterwards. BrowseReferenceTree is shared, so the tree has to read the same in the
 * dialog and on the sheet's third page. Both tests go through two openings, which shows up
 * whatever the first one leaves behind.
 */
#include "app/launcher_app.h"
#include "help/console_commands_controls.h"
#include "help/console_commands_dialog.h"
#include "help/help_sheet.h"
#include "help/misc_options_controls.h"
#include "help/readme_page_controls.h"
#include "platform/testing/widgets.h"
#include "platform/ui/tree_view.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

std::vector<std::string> Titles(TreeView tree, TreeItem parent) {
    std::vector<std::string> titles;
    for (int i = 0; i < tree.ChildCount(parent); ++i)
        titles.push_back(TreeView::Title(tree.Child(parent, i)));
    return titles;
}

// Looks at direct children and returns the first exact title match. A miss gives nullptr, so both
// callers that use the result assert on it first.
TreeItem Find(TreeView tree, TreeItem parent, const std::string& title) {
    for (int i = 0; i < tree.ChildCount(parent); ++i)
        if (TreeView::Title(tree.Child(parent, i)) == title)
            return tree.Child(parent, i);
    return nullptr;
}

// The reference tree as a user browses it: top level, a section's order, descriptions shown.
void BrowseReferenceTree(OpenWindow& w) {
    TreeView tree(w.Item(console_commands::kTree));
    EXPECT_EQ(Titles(tree, kTreeRoot),
              (std::vector<std::string>{"Command-line options", "Console commands"}));
    TreeItem commands = Find(tree, kTreeRoot, "Console commands");
    // A fatal assertion leaves this helper alone: the calling callback goes on and still closes
    // its window.
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(tree.ChildCount(commands), 14);
    EXPECT_EQ(TreeView::Title(tree.Child(commands, 0)), "About the Console");
    EXPECT_EQ(TreeView::Title(tree.Child(commands, 13)), "Unfinished");
    EXPECT_EQ(Titles(tree, tree.Child(commands, 0)),
              (std::vector<std::string>{"Using the console", "What is the console ?"}));

    tree.Select(tree.Child(kTreeRoot, 0));
    EXPECT_EQ(w.Item(console_commands::kDescription).Text(), "Command-line options")
        << "no description: its title";
    TreeItem last = Find(tree, tree.Child(commands, 13), "bloodtime <0-?\?\?>");
    ASSERT_NE(last, nullptr);
    tree.Select(last);
    // The title has 17 characters, so falling back to it, as the node above does, would fail this
    // length check as well.
    EXPECT_GT(w.Item(console_commands::kDescription).Text().size(), 20u)
        << "the last node keeps its description";
    EXPECT_NE(w.Item(console_commands::kDescription).Text(), "bloodtime <0-?\?\?>");
}

TEST(ConsoleCommands, StandaloneDialogBuildsAFreshTreeEachOpening) {
    for (int opening = 0; opening < 2; ++opening) {
        test::ScriptedUser user;
        CConsoleCommandsDlg dialog(nullptr);
        user.Then([&dialog](OpenWindow& w) {
            EXPECT_EQ(w.Caption(), "Console commands");
            EXPECT_EQ(w.Item(console_commands::kDescription).Text(),
                      "Click on a command to see the description here.");
            BrowseReferenceTree(w);
            EXPECT_FALSE(dialog.Descriptions().empty());
            w.PressKey(OpenWindow::Key::Escape);
        });
        EXPECT_EQ(dialog.DoModal(), kIdCancel);
        EXPECT_TRUE(dialog.Descriptions().empty()) << "closing releases the tree's texts";
    }
}

TEST(HelpSheet, ThreePagesReadmeShortcutsAndCommands) {
    // One sheet object serves both showings, unlike the dialog above, which is built anew for each
    // opening.
    CHelpSheet sheet({{"/nowhere/", false}, true});
    for (int showing = 0; showing < 2; ++showing) {
        test::MessageRecorder messages; // answers the shortcut question with No
        test::ScriptedUser user;
        user.Then([](OpenWindow& w) {
            EXPECT_EQ(w.Caption(), "Zarn Velmire Launcher - Help");
            auto* tabs = WindowOf(w)->findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->tabText(0).toStdString(), "Readme");
            EXPECT_EQ(tabs->tabText(1).toStdString(), "Misc. Options");
            EXPECT_EQ(tabs->tabText(2).toStdString(), "Console commands");
            // The first showing ends on page 2, so in the second this also proves that the page is
            // reset.
            EXPECT_EQ(w.ActivePage(), 0);
            EXPECT_NE(w.Item(readme_page::kReadmeText).Text().find("[ 1. SETTING UP ]"),
                      std::string::npos);

            w.SelectPage(1);
            w.Item(misc_options::kAddDesktopIcon).Click();
            w.SelectPage(2);
            // The search goes through nested widgets, so an OK button inside a page is found too;
            // each match that is visible adds 1.
            int visibleOks = 0;
            for (QWidget* child : WindowOf(w)->findChildren<QWidget*>())
                visibleOks += child->property("rid").toInt() == kIdOk && child->isVisible();
            EXPECT_EQ(visibleOks, 1) << "the page's own OK is hidden behind the sheet's";
            BrowseReferenceTree(w);
            w.Item(kIdOk).Click();
        });
        EXPECT_EQ(sheet.DoModal(), kIdOk);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "A shortcut to Zarn Velmire Launcher will be\r\n"
                                             "created on your desktop, do you want to do this ?");
    }
}

} // namespace
