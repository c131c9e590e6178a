#include "demos/show_demo_info.h"
#include "support/demo_files.h"
#include "support/test_support.h"
#include "test_dialog.h"

#include <gtest/gtest.h>

namespace {

TEST(ShowDemoInfo, PutsTheSummaryIntoTheControlOrKeepsItsText) {
    test::ScratchDir scratch;
    test::MessageRecorder messages;
    const std::string demo = scratch.dir() + "demo1.lmp";
    test::WriteFile(demo, test::BareDemo() + test::Chunk("COMM", "close one"));
    test::WithOpenDialog([&](platform::ui::Form& dialog) {
        platform::ui::Control summary = dialog.Item(1110);
        EXPECT_EQ(ShowDemoInfo(demo, dialog, 1110), 1);
        // The multi-line control shows the summary's CR LF line ends as plain line breaks.
        EXPECT_EQ(summary.Text(),
                  "DEMO VERSION 1.9\nSKILL 3  MAP 1\n1 PLAYER(S)\n\nCOMMENTS: close one\n");

        summary.SetText("previous");
        EXPECT_EQ(ShowDemoInfo(scratch.dir() + "gone.lmp", dialog, 1110), 0);
        EXPECT_EQ(summary.Text(), "previous");
    });
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"File Error: Unable to open " +
                                                         scratch.dir() + "gone.lmp."});
}

} // namespace
