// Test seam: a modal dialog or property sheet as a scripted user sees it when it opens.
#pragma once

#include "platform/ui/control.h"

#include <functional>
#include <string>

class QWidget;

namespace platform::ui {

class Form;
class PropertySheet;

class OpenWindow {
  public:
    enum class Key { Return, Escape, Tab, Up, Down };

    explicit OpenWindow(Form& dialog) : form_(&dialog) {}
    explicit OpenWindow(PropertySheet& sheet) : sheet_(&sheet) {}

    bool IsSheet() const { return sheet_ != nullptr; }
    int TemplateId() const; // a dialog's template; the template of a sheet's visible page
    std::string Caption() const;
    // A control of the dialog or of the sheet's visible page; in a sheet, 1 and 2 are the
    // sheet's own OK and Cancel.
    Control Item(int id) const;
    int PageCount() const;      // 0 for a dialog
    int ActivePage() const;     // -1 for a dialog
    void SelectPage(int index); // clicks the page's tab
    bool IsOpen() const;
    void Close();           // the close box
    void PressKey(Key key); // a key press sent to the focused control
    Form* form() const { return form_; }

  private:
    friend struct FormAccess;
    QWidget* widget() const;

    Form* form_ = nullptr;
    PropertySheet* sheet_ = nullptr;
};

// While installed, the hook runs once each modal dialog or sheet has opened and its event loop
// is running, before any user input. Pass an empty function to remove it.
using ModalHook = std::function<void(OpenWindow&)>;
void SetModalHook(ModalHook hook);

} // namespace platform::ui
