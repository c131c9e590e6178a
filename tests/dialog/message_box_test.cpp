// Real message boxes, as the user sees them.
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(MessageBox, CaptionIsTheApplicationsNameUnlessOneIsGiven) {
    const struct {
        std::string caption;
        std::string want;
    } cases[] = {{"", "Zarn Velmire Launcher"}, {"Setup", "Setup"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        std::string shown;
        // The timer is queued before the call because ShowMessageBox blocks until it is answered.
        // It fires in the box's own event loop, when the box is the active modal widget, and its
        // click on OK is what lets the call return. `shown` is filled by then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->windowTitle().toStdString();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(platform::ShowMessageBox("text", platform::MessageIcon::None,
                                           platform::MessageButtons::Ok, c.caption),
                  platform::MessageAnswer::Ok);
        EXPECT_EQ(shown, c.want);
    }
}

} // namespace
