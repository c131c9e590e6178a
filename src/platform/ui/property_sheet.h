// A modal property sheet: tabbed pages with OK and Cancel (never an Apply button).
#pragma once

#include <string>
#include <utility>
#include <vector>

class QDialog;
class QTabWidget;
class QWidget;

namespace platform::ui {

class Form;
class PropertyPage;

class PropertySheet {
  public:
    explicit PropertySheet(std::string caption) : caption_(std::move(caption)) {}
    ~PropertySheet();
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    // Pages are the caller's and must outlive the sheet.
    void AddPage(PropertyPage& page) { pages_.push_back(&page); }
    void SetStartPage(int index) { startPage_ = index; } // shown first by every later showing
    int PageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage& Page(int index) const { return *pages_.at(index); }

    // Shows the sheet modally over `owner` until OK (returns 1) or Cancel, Escape or the close
    // box (returns 2).
    int DoModal(Form* owner = nullptr);

    bool IsOpen() const { return window_ != nullptr; }
    int ActiveIndex() const;       // the visible page while open, else -1
    void SetActivePage(int index); // as if the user clicked the page's tab
    const std::string& Caption() const { return caption_; }

  private:
    friend struct FormAccess;

    void Activate(int index);
    void Confirm();
    void Cancel();
    void Close();
    void SetTabOrder();

    std::string caption_;
    std::vector<PropertyPage*> pages_;
    // Each page's window in this showing (none when unloadable); it belongs to its page, which
    // is then open, from the page's first showing.
    std::vector<QWidget*> windows_;
    int startPage_ = 0;
    int current_ = -1;
    QDialog* window_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* ok_ = nullptr;
    QWidget* cancel_ = nullptr;
};

} // namespace platform::ui
