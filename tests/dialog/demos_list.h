// The demos dialog's list as a user works it.
#pragma once

#include "box_rows.h"
#include "demos/demos_controls.h"
#include "demos/demos_dialog.h"
#include "list_rows.h"
#include "platform/testing/widgets.h"
#include "platform/ui/list_box.h"
#include "platform/ui/open_window.h"
#include "settings/settings.h"
#include "support/fake_engine_log.h"
#include "support/scripted_user.h"
#include "support/test_support.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace test {

// The row of `entry` in the list; -1 when the list does not show it.
inline int DemoRowOf(platform::ui::OpenWindow& w, const std::string& entry) {
    const std::vector<std::string> rows = Rows<platform::ui::ListBox>(w.Item(demos::kList));
    const auto found = std::find(rows.begin(), rows.end(), entry);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// The user clicks a row of the list, or double-clicks it.
inline void ClickDemoRow(platform::ui::OpenWindow& w, const std::string& entry,
                         bool twice = false) {
    const int row = DemoRowOf(w, entry);
    ASSERT_GE(row, 0) << entry;
    ClickListRow(w.Item(demos::kList), row, twice);
}

// A scratch home with a game folder, the fake engine as the engine in use, and the user who
// works the demos dialog.
class DemosDialogFixture : public testing::Test {
  protected:
    std::filesystem::path game() const { return scratch.path() / "game"; }
    std::string gameDir() const { return game().string() + "/"; }

    void Run(const std::function<void(platform::ui::OpenWindow&)>& act) {
        user.Then(act);
        CDemosDlg dialog(settings, nullptr);
        dialog.DoModal();
    }

    Settings settings = [] {
        Settings made = DefaultSettings();
        made.programpath = FAKE_ENGINE_PATH;
        return made;
    }();
    ScratchDir scratch;
    ScratchHome home{scratch.path()};
    FakeEngineLog engine{scratch.path() / "engine.log"};
    MessageRecorder messages;
    ScriptedUser user;
};

} // namespace test
