// The spin (up-down) control: two arrows that step a 16-bit position within a range and write
// it into a buddy edit; typing into the buddy gives the position when it is a number in range.
// The Up and Down keys in the buddy step it too; a label buddy takes the focus for them.
#pragma once

#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>

namespace platform::ui {

class UpDownWidget : public QWidget {
  public:
    explicit UpDownWidget(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetBuddy(QWidget* buddy); // an edit, or a label that shows the position
    void SetPos(int position);     // kept within the range; written into the buddy
    // The number in the buddy when it is one within the range, else the last position set or
    // stepped to. Reading changes nothing, so a look before OK cannot change what OK reads.
    int Pos() const;
    int Lowest() const { return std::min(lower_, upper_); }
    int Highest() const { return std::max(lower_, upper_); }
    QWidget* Buddy() const { return buddy_; }

    QSize sizeHint() const override;

    std::function<void()> onStep; // after the arrows or the arrow keys moved the position

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Step(int delta); // as the arrows do: +1 moves towards the upper end
    void ReadBuddy();
    std::optional<int> TypedPos() const; // the buddy's number, when it is one within the range
    void WriteBuddy();
    void ShowFocus(bool focused);

    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
    QWidget* buddy_ = nullptr;
};

} // namespace platform::ui
