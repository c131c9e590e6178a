// A scripted user for dialog tests: acts inside each modal dialog or sheet as it opens, in
// order, and answers open-file dialogs from a queue. Message boxes are answered by a
// MessageRecorder of the test's own.
#pragma once

#include "platform/ui/file_dialog.h"
#include "platform/ui/open_window.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace test {

class ScriptedUser {
  public:
    using Action = std::function<void(platform::ui::OpenWindow&)>;

    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // The next modal window to open gets `action`. A window the action leaves open is a test
    // failure and is closed, so that a test never waits for a user who is not there.
    void Then(Action action) { actions_.push_back(std::move(action)); }
    // The next open-file dialog returns `files` (none: cancelled).
    void PickFiles(std::vector<std::string> files) { files_.push_back(std::move(files)); }

    bool AllActionsUsed() const { return actions_.empty(); }
    std::vector<std::string> openedCaptions;                 // each modal window, as it opened
    std::vector<platform::ui::OpenFileRequest> fileRequests; // each open-file dialog asked for

  private:
    std::deque<Action> actions_;
    std::deque<std::vector<std::string>> files_;
};

// Presses OK (button 1) of the open window.
void PressOk(platform::ui::OpenWindow& window);

} // namespace test
