// A control of an open window, found by its resource number: the operations every kind shares,
// and those of buttons, edits, pictures and static texts.
#pragma once

#include <string>

class QWidget;

namespace platform::ui {

// A handle, valid while its window is open. A null handle (no such control) does nothing and
// reads as empty.
class Control {
  public:
    Control() = default;

    explicit operator bool() const { return widget_ != nullptr; }
    int Id() const; // the resource number its template gives it; 0 when it has none

    void Enable(bool enable);
    bool IsEnabled() const;
    void Show(bool visible);
    bool IsShown() const; // not hidden (the window itself may not be on screen yet)
    void SetFocus();
    // Selects the whole text of an edit (EM_SETSEL from 0 to -1), so that typing replaces it.
    void SelectAllText();
    void SetToolTip(const std::string& text);

    // Window text: an edit's contents, a combo box's edit field (a drop list's chosen row), a
    // button's or a label's text. Setting it clears an edit's modified flag.
    void SetText(const std::string& text);
    std::string Text() const;
    // Typing into an edit (single- or multi-line) or a combo box's edit field stops at `chars`
    // characters; a longer text already there, or set later by the program, stays.
    void LimitText(int chars);
    // The edit's modified flag: set whenever the user changes the text.
    bool IsModified() const;
    void SetModified(bool modified);
    // Multi-line edits: a tab stop every `dialogUnits` (4 units are one average character).
    void SetTabStops(int dialogUnits);

    // Buttons: 0 unchecked, 1 checked. Checking a radio button leaves the other buttons of its
    // group as they are.
    int Check() const;
    void SetCheck(int state);
    // Presses the button as the user would (its click handler runs; nothing when disabled).
    void Click();

    // A picture control shows bitmap resource `number`; false when there is no such bitmap.
    bool ShowBitmap(int number);

  private:
    friend struct FormAccess;
    explicit Control(QWidget* widget) : widget_(widget) {}

    QWidget* widget_ = nullptr;
};

} // namespace platform::ui
