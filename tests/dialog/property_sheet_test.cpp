/*
 * Checks which operations a tabbed sheet runs on its pages, and in what order. Each logging page
 * adds its name and the operation to one shared list, while a scripted user, queued before DoModal
 * blocks, switches tabs and closes the sheet. The list is then compared whole, so an extra, absent
 * or misplaced call fails the test. The sheet and its pages outlive a showing, and some tests open
 * the same sheet more than once.
 */
#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "small_dialog_controls.h"
#include "support/scripted_user.h"
#include "test_page_a_controls.h"
#include "test_page_b_controls.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using platform::ui::OpenWindow;
using platform::ui::PropertyPage;
using platform::ui::PropertySheet;

namespace {

// A page that writes down every operation the sheet runs on it.
class LoggingPage : public PropertyPage {
  public:
    LoggingPage(int templateId, std::string name, std::vector<std::string>& log)
        : PropertyPage(templateId), name_(std::move(name)), log_(log) {}

  protected:
    void OnInitDialog() override { log_.push_back(name_ + " init"); }
    void OnSetActive() override { log_.push_back(name_ + " active"); }
    void OnKillActive() override { log_.push_back(name_ + " kill"); }
    void OnApply() override { log_.push_back(name_ + " apply"); }
    void OnCancel() override { log_.push_back(name_ + " cancel"); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

class PropertySheetTest : public testing::Test {
  protected:
    // The pages keep a reference to log, so it is declared before them: it is built first and
    // destroyed after them.
    std::vector<std::string> log;
    LoggingPage first{test_page_a::kTemplate, "A", log};
    LoggingPage second{test_page_b::kTemplate, "B", log};
    PropertySheet sheet{"Test sheet"};

    void SetUp() override {
        sheet.AddPage(first);
        sheet.AddPage(second);
    }
};

TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShownAndOkAppliesEveryMadePage) {
    sheet.SetStartPage(1);
    test::ScriptedUser user;
    user.Then([&](OpenWindow& w) {
        EXPECT_TRUE(w.IsSheet());
        EXPECT_EQ(w.Caption(), "Test sheet");
        EXPECT_EQ(w.ActivePage(), 1);
        EXPECT_EQ(w.TemplateId(), test_page_b::kTemplate);
        EXPECT_FALSE(first.IsOpen()) << "a page not shown yet has no window";
        w.SelectPage(0);
        w.SelectPage(1);
        w.Item(platform::ui::kIdOk).Click();
    });
    EXPECT_EQ(sheet.DoModal(), platform::ui::kIdOk);
    // B is made first because it is the start page, and coming back to it brings only "B active",
    // no second init. OK first deactivates the page in front ("B kill"), then applies in the order
    // the pages were added, A before B, not the order they were made.
    EXPECT_EQ(log,
              (std::vector<std::string>{"B init", "B active", "B kill", "A init", "A active",
                                        "A kill", "B active", "B kill", "A apply", "B apply"}));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(sheet.IsOpen());
}

TEST_F(PropertySheetTest, OkAppliesOnlyPagesMadeInThisShowing) {
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) { w.PressKey(OpenWindow::Key::Return); });
    EXPECT_EQ(sheet.DoModal(), platform::ui::kIdOk);
    // B was never shown, so it gets neither init nor apply.
    EXPECT_EQ(log, (std::vector<std::string>{"A init", "A active", "A kill", "A apply"}));
}

TEST_F(PropertySheetTest, CancelAfterTabSwitchesRunsNoApply) {
    // The unary plus turns each lambda into a plain function pointer; without it the three have
    // different types and cannot form one list.
    for (auto cancel : {+[](OpenWindow& w) { w.Item(platform::ui::kIdCancel).Click(); },
                        +[](OpenWindow& w) { w.PressKey(OpenWindow::Key::Escape); },
                        +[](OpenWindow& w) { w.Close(); }}) {
        log.clear();
        test::ScriptedUser user;
        user.Then([&](OpenWindow& w) {
            w.SelectPage(1);
            cancel(w);
        });
        EXPECT_EQ(sheet.DoModal(), platform::ui::kIdCancel);
        // Cancel reaches both made pages in the order they were added, though B is in front, and
        // no kill comes before it.
        EXPECT_EQ(log, (std::vector<std::string>{"A init", "A active", "A kill", "B init",
                                                 "B active", "A cancel", "B cancel"}));
    }
}

TEST_F(PropertySheetTest, EachShowingMakesNewWindowsAndKeepsNoApplyButton) {
    for (int showing = 0; showing < 2; ++showing) {
        test::ScriptedUser user;
        user.Then([&](OpenWindow& w) {
            auto* tabs = WindowOf(w)->findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->tabText(0).toStdString(), "First page");
            EXPECT_EQ(tabs->tabText(1).toStdString(), "Second page");
            EXPECT_TRUE(w.Item(test_page_a::kCheck)) << "the visible page's controls";
            w.Item(test_page_a::kCheck).SetCheck(1);
            w.Close();
        });
        sheet.DoModal();
    }
    // Two showings give the same three entries twice: the page gets a fresh init the second time.
    // B's tab is there, but its page is never made.
    EXPECT_EQ(log, (std::vector<std::string>{"A init", "A active", "A cancel", "A init", "A active",
                                             "A cancel"}));
}

TEST_F(PropertySheetTest, PageHandlersAndStartPageOutOfRange) {
    int presses = 0;
    // The handler is set before the page has a window and must still work once it is made.
    first.OnClicked(test_page_a::kButton, [&] { ++presses; });
    // The sheet has pages 0 and 1; a start page of 5 opens it at 0.
    sheet.SetStartPage(5);
    test::ScriptedUser user;
    user.Then([](OpenWindow& w) {
        EXPECT_EQ(w.ActivePage(), 0);
        w.Item(test_page_a::kButton).Click();
        w.Close();
    });
    sheet.DoModal();
    EXPECT_EQ(presses, 1);
}

TEST(PropertySheet, ADialogTemplateServesAsAPageInsideItsTab) {
    std::vector<std::string> log;
    LoggingPage page(small_dialog::kTemplate, "D", log);
    PropertySheet sheet("Dialog as page");
    sheet.AddPage(page);
    test::ScriptedUser user;
    user.Then([&](OpenWindow& w) {
        // The page's widget must be a child in the sheet's window, not a top-level window of its
        // own.
        EXPECT_FALSE(WindowOf(page)->isWindow());
        EXPECT_EQ(WindowOf(page)->window(), WindowOf(w));
        page.Item(platform::ui::kIdOk).Show(false); // the sheet has its own buttons
        w.PressKey(OpenWindow::Key::Escape);
    });
    EXPECT_EQ(sheet.DoModal(), platform::ui::kIdCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"D init", "D active", "D cancel"}));
}

} // namespace
