// The platform layer's side of forms: making their windows from templates and routing the
// controls' signals to the handlers registered by resource number.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/open_window.h"
#include "platform/ui/property_sheet.h"

#include <QDialog>
#include <functional>

namespace platform::ui {

class Dialog;
class PropertyPage;

// A dialog window whose confirmation and cancellation reach the form, however they are asked
// for (a button, Enter, Escape, the close box).
class DialogWindow : public QDialog {
  public:
    using QDialog::QDialog;
    std::function<void()> onAccept;
    std::function<void()> onReject;
    void accept() override {
        if (onAccept)
            onAccept();
    }
    void reject() override {
        if (onReject)
            onReject();
    }

  protected:
    // Enter presses the focused push button or the default one; with neither, it is OK.
    void keyPressEvent(QKeyEvent* event) override;
};

struct FormAccess {
    // The toolkit's objects behind the public handles.
    static QWidget* WidgetOf(const Control& control) { return control.widget_; }
    static Control ControlOf(QWidget* widget) { return Control(widget); }
    static QWidget* WindowOf(const Form& form) { return form.root_; }
    static QDialog* WindowOf(const PropertySheet& sheet) { return sheet.window_; }
    static QWidget* WindowOf(const OpenWindow& window) { return window.widget(); }

    // Loads template `templateId`; the root is a DialogWindow when the template is a dialog.
    // None (and an error box) when the template cannot be loaded.
    static QWidget* LoadWindow(int templateId, QWidget* parent);
    static void Attach(Form& form, QWidget* root);
    static void Detach(Form& form);
    static void Dispatch(Form& form, ControlEvent event, int id);
    // The template's tab stops the window has, in the template's order.
    static QWidgetList TabStops(QWidget* root);
    // Tab goes from each control to the next. A control that cannot take the focus yet (a
    // label before it is an up-down's buddy) is left out, so this is run after OnInitDialog.
    static void SetTabOrder(const QWidgetList& controls);
    // Without a focus of the window's own choosing, the first control of the template's tab
    // order that can take it gets the focus.
    static void FocusFirstTabStop(QWidget* root);

    static void InitDialog(Form& form) { form.OnInitDialog(); }
    static void CancelDialog(Dialog& dialog);
    static void SetActive(PropertyPage& page);
    static void KillActive(PropertyPage& page);
    static void Apply(PropertyPage& page);
    static void CancelPage(PropertyPage& page);
};

// The window a new modal window is modal over.
QWidget* OwnerWindow(Form* owner);

// Runs the scripted user's hook, if one is installed, once `window`'s event loop runs.
void ScheduleModalHook(QWidget* window, std::function<class OpenWindow()> make);

} // namespace platform::ui
