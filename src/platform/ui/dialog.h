// A modal dialog. Derived dialogs override OnInitDialog, OnOK and OnCancel and register their
// control handlers; buttons 1 (OK) and 2 (Cancel) reach OnOK and OnCancel unless a handler is
// registered for them. Escape and the close box reach OnCancel; Enter presses the default
// button, or the push button that has the focus.
#pragma once

#include "platform/ui/form.h"

namespace platform::ui {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

class Dialog : public Form {
  public:
    // `owner`: the window this one is modal over (none: the active window). With no window to
    // be modal over, it is the program's own top-level window, with a minimise box.
    explicit Dialog(int templateId, Form* owner = nullptr) : Form(templateId), owner_(owner) {}

    // Makes a new window from the template, runs it until EndDialog, and returns EndDialog's
    // result; -1 when the template cannot be loaded.
    int DoModal();
    void EndDialog(int result);
    // Runs `handler` from the open window's event loop once it is shown; not at all when the
    // window closes first.
    void RunWhenShown(Handler handler);

  protected:
    virtual void OnOK() { EndDialog(kIdOk); }
    virtual void OnCancel() { EndDialog(kIdCancel); }

  private:
    friend struct FormAccess;
    void OnUnhandledClick(int id) override;

    Form* owner_;
    bool ended_ = false;
    int result_ = -1;
};

} // namespace platform::ui
