/*
 * Messages are shown whether or not a summary came back, and the control is set only after a
 * successful build, so a failure leaves its text alone.
 */
#include "demos/show_demo_info.h"

#include "controls/control_helpers.h"
#include "demos/demo_summary.h"
#include "platform/ui/readable_text.h"

#include <optional>

bool ShowDemoInfo(const std::string& path, platform::ui::Form& dialog, int id) {
    platform::Messages messages;
    const std::optional<std::string> summary = BuildDemoSummary(path, messages);
    platform::ShowMessages(messages);
    if (!summary)
        return false;
    SetText(dialog, id, platform::ui::ReadableText(*summary), 0); // the chunks' bytes, shown
    return true;
}
