// One page of a property sheet. Its window is made the first time the page is shown within a
// showing of the sheet (OnInitDialog, then OnSetActive) and goes when the sheet closes.
#pragma once

#include "platform/ui/form.h"

namespace platform::ui {

class PropertyPage : public Form {
  public:
    explicit PropertyPage(int templateId) : Form(templateId) {}

  protected:
    friend class PropertySheet;
    friend struct FormAccess;

    // The page becomes the visible one.
    virtual void OnSetActive() {}
    // Another page is about to become visible, or OK was pressed on this page.
    virtual void OnKillActive() {}
    // OK was pressed: reaches every page made in this showing, in page order.
    virtual void OnApply() {}
    // Cancel, Escape or the close box: reaches every page made in this showing.
    virtual void OnCancel() {}
};

} // namespace platform::ui
