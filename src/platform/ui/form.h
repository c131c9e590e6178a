// A window built from a numbered template: the common part of dialogs and property pages.
// Controls are found by resource number; handlers are registered by resource number, like a
// message map, and stay with the object across showings.
#pragma once

#include "platform/ui/control.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QWidget;

namespace platform::ui {

enum class ControlEvent {
    Clicked,     // a push button, check box or radio button was pressed
    SelChange,   // the user chose another row or node (combo box, list box, tree view)
    DoubleClick, // a list box row or tree node was double-clicked
    Change,      // the user changed an edit's text, or stepped a spin control
};

class Form {
  public:
    using Handler = std::function<void()>;

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    int TemplateId() const { return templateId_; }
    bool IsOpen() const { return root_ != nullptr; }
    // The control with resource number `id`; a null handle when the window is not open or has
    // no such control.
    Control Item(int id) const;

    void OnClicked(int id, Handler handler) { On(ControlEvent::Clicked, id, std::move(handler)); }
    void OnSelChange(int id, Handler handler) {
        On(ControlEvent::SelChange, id, std::move(handler));
    }
    void OnDoubleClick(int id, Handler handler) {
        On(ControlEvent::DoubleClick, id, std::move(handler));
    }
    void OnChange(int id, Handler handler) { On(ControlEvent::Change, id, std::move(handler)); }
    void On(ControlEvent event, int id, Handler handler);
    // Runs after every control event of the window, once the control's own handler has run:
    // for what shows the state of several controls at once.
    void AfterEachEvent(Handler handler) { afterEachEvent_ = std::move(handler); }

    // The tooltip table, applied to the controls whenever a window is made.
    void SetToolTips(std::vector<std::pair<int, std::string>> table);

    // The window's caption: its title bar, or a page's tab. Kept while no window is open.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The window's icon, from icon resource `number`.
    void SetIcon(int number);

  protected:
    explicit Form(int templateId) : templateId_(templateId) {}

    // The window and its controls exist; runs once per window, before it is shown.
    virtual void OnInitDialog() {}

    // A click on a button no handler was registered for.
    virtual void OnUnhandledClick(int) {}

  private:
    friend struct FormAccess;

    int templateId_;
    std::vector<std::pair<std::pair<ControlEvent, int>, Handler>> handlers_;
    Handler afterEachEvent_;
    std::vector<std::pair<int, std::string>> toolTips_;
    std::string caption_;
    bool captionSet_ = false;
    int icon_ = 0;
    QWidget* root_ = nullptr;
    std::unordered_map<int, QWidget*> items_;
};

} // namespace platform::ui
