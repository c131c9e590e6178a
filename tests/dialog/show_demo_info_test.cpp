/*
 * Calls ShowDemoInfo on a real dialog control, first with a readable demo and then with a missing
 * file, and checks the result, the control's text and the recorded messages.
 */
#include "demos/show_demo_info.h"
#include "support/demo_files.h"
#include "support/test_support.h"
#include "test_dialog.h"
#include "test_dialog_controls.h"

#include <gtest/gtest.h>

namespace {

TEST(ShowDemoInfo, PutsTheSummaryIntoTheControlOrKeepsItsText) {
    test::ScratchDir scratch;
    test::MessageRecorder messages;
    const std::string demo = scratch.dir() + "demo1.lmp";
    test::WriteFile(demo, test::BareDemo() + test::Chunk("COMM", "close one"));
    test::WithOpenDialog([&](platform::ui::Form& dialog) {
        platform::ui::Control summary = dialog.Item(test_dialog::kNotes);
        EXPECT_EQ(ShowDemoInfo(demo, dialog, test_dialog::kNotes), 1);
        // The multi-line control shows the summary's CR LF line ends as plain line breaks.
        EXPECT_EQ(summary.Text(),
                  "DEMO VERSION 1.9\nSKILL 3  MAP 1\n1 PLAYER(S)\n\nCOMMENTS: close one\n");

        // A known text goes in first, so that a failed call which cleared or rewrote the control
        // would show.
        summary.SetText("previous");
        EXPECT_EQ(ShowDemoInfo(scratch.dir() + "gone.lmp", dialog, test_dialog::kNotes), 0);
        EXPECT_EQ(summary.Text(), "previous");
    });
    // The list holds exactly one text, so the successful call before must have reported nothing.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"File Error: Unable to open " +
                                                         scratch.dir() + "gone.lmp."});
}

} // namespace
