// Long work off the window's thread: the windows keep painting and answering while it runs, a
// small modal window shows how far it is and lets the user stop it.
#pragma once

#include <functional>
#include <string>

namespace platform::ui {

class Form;

// What the work sees while it runs. Both may be called from the work's own thread.
class Progress {
  public:
    // Shows `text` as the window's progress line.
    virtual void Report(const std::string& text) = 0;
    // True once the user asked the work to stop: it should then return soon.
    virtual bool Stopped() const = 0;

  protected:
    ~Progress() = default;
};

// Runs `work` on a thread of its own and returns once it has returned; meanwhile the window's
// thread goes on handling events. Unless the work ends within a moment, a modal window over
// `owner`, titled `caption`, shows the latest Report and a Stop button (Escape and the close box
// stop it too); until then the user's input waits. False when the work was asked to stop.
bool RunWithProgress(Form* owner, const std::string& caption,
                     const std::function<void(Progress&)>& work);

// Test seam: the progress window as a test sees it.
class ProgressWindow {
  public:
    virtual std::string Caption() const = 0;
    virtual std::string Text() const = 0; // the progress line
    virtual bool IsShown() const = 0;
    virtual void PressStop() = 0;
    // Keeps the work waiting in its Report after the hook returns, until Release; meanwhile
    // the windows go on handling events.
    virtual void HoldWork() = 0;
    virtual void Release() = 0;

  protected:
    ~ProgressWindow() = default;
};

// While installed, the window shows at once and the hook runs on the window's thread after each
// Report, the line showing its text, while the work waits in Report until the hook returns (or
// until Release, after HoldWork). Pass an empty function to remove it.
using ProgressHook = std::function<void(ProgressWindow&)>;
void SetProgressHook(ProgressHook hook);

} // namespace platform::ui
