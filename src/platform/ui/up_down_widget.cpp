/*
 * Draws two arrow buttons that step a number and keeps it in step with a buddy, an edit or a
 * label. Arrow clicks and the buddy's Up and Down keys, caught by an event filter, both go through
 * Step, which takes in typed text, moves, writes the buddy and calls onStep. An edit's valid text
 * outranks the stored pos_ whenever the position is read. A screen reader gets the same position
 * through an accessible value interface.
 */
#include "platform/internal/up_down_widget.h"
#include "platform/translations.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::ui {

namespace {

// To a screen reader the arrows and their buddy are one spin button, named as its buddy is,
// with the position as its value.
class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleUpDown(UpDownWidget* upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    // Qt asks for the value interface here; without this answer a screen reader could neither read
    // the range nor set the position.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        // With no buddy, or one without an accessible interface, the name falls through to the
        // widget's own.
        if (type == QAccessible::Name && UpDown()->Buddy())
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(UpDown()->Buddy()))
                return buddy->text(QAccessible::Name);
        if (type == QAccessible::Value)
            return QString::number(UpDown()->Pos());
        return QAccessibleWidget::text(type);
    }
    QVariant currentValue() const override { return UpDown()->Pos(); }
    // SetPos alone is silent, so onStep is called here to report the change as an arrow press
    // would be.
    void setCurrentValue(const QVariant& value) override {
        UpDown()->SetPos(value.toInt());
        if (UpDown()->onStep)
            UpDown()->onStep();
    }
    QVariant maximumValue() const override { return UpDown()->Highest(); }
    QVariant minimumValue() const override { return UpDown()->Lowest(); }
    QVariant minimumStepSize() const override { return 1; }

  private:
    UpDownWidget* UpDown() const { return static_cast<UpDownWidget*>(widget()); }
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* MakeAccessibleUpDown(const QString&, QObject* object) {
    if (auto* upDown = dynamic_cast<UpDownWidget*>(object))
        return new AccessibleUpDown(upDown);
    return nullptr;
}

} // namespace

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once, so the factory is installed with the first widget and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(MakeAccessibleUpDown), true);
    (void)accessible;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setAccessibleName(QString::fromUtf8(Translate("UpDown", "Up")));
    down->setAccessibleName(QString::fromUtf8(Translate("UpDown", "Down")));
    for (QToolButton* button : {up, down}) {
        // Holding an arrow down repeats its click, and so Step.
        button->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it was, such as in the buddy.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(16);
        layout->addWidget(button);
    }
    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize UpDownWidget::sizeHint() const {
    return {16, 22};
}

// Neither pos_ nor the buddy's text changes here; the new ends take effect at the next read,
// SetPos or Step.
void UpDownWidget::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
}

// The buddy's text is not written here: it stays until the next SetPos or Step, and a number in
// range already in an edit counts as the position at once.
void UpDownWidget::SetBuddy(QWidget* buddy) {
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (!buddy_)
        return;
    buddy_->installEventFilter(this);
    // A label takes the focus for the arrows, so that the keyboard reaches the value too.
    if (qobject_cast<QLabel*>(buddy_) && buddy_->focusPolicy() == Qt::NoFocus)
        buddy_->setFocusPolicy(Qt::StrongFocus);
}

void UpDownWidget::SetPos(int position) {
    pos_ = std::clamp(position, Lowest(), Highest());
    WriteBuddy();
}

int UpDownWidget::Pos() const {
    return TypedPos().value_or(pos_);
}

// Typed text is read first, so that a step starts from what the user sees: with 5 stored and 12
// typed, up gives 13 in 0..100 but 11 in 100..0. At an end SetPos holds the position, and onStep
// still runs.
void UpDownWidget::Step(int delta) {
    ReadBuddy();
    // The up arrow moves towards the upper end, also when that is the smaller number.
    const int direction = upper_ >= lower_ ? delta : -delta;
    SetPos(pos_ + direction);
    if (onStep)
        onStep();
}

void UpDownWidget::ReadBuddy() {
    pos_ = TypedPos().value_or(pos_);
}

// In 0..100, " 42 " gives 42, while an empty text, "abc" or "250" gives nothing and callers fall
// back to pos_. The ends are put in order first, since lower_ may be the larger.
std::optional<int> UpDownWidget::TypedPos() const {
    auto* edit = qobject_cast<QLineEdit*>(buddy_);
    if (!edit)
        return std::nullopt; // a label shows the position and gives nothing back
    bool ok = false;
    const int typed = edit->text().trimmed().toInt(&ok);
    if (ok && typed >= std::min(lower_, upper_) && typed <= std::max(lower_, upper_))
        return typed;
    return std::nullopt;
}

void UpDownWidget::WriteBuddy() {
    if (auto* edit = qobject_cast<QLineEdit*>(buddy_))
        edit->setText(QString::number(pos_));
    else if (auto* label = qobject_cast<QLabel*>(buddy_))
        label->setText(QString::number(pos_));
}

void UpDownWidget::ShowFocus(bool focused) {
    // A label shows that it has the focus as a focused edit shows its selected number.
    auto* label = qobject_cast<QLabel*>(buddy_);
    // An edit shows its own focus.
    if (!label)
        return;
    label->setAutoFillBackground(focused);
    label->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Window);
    label->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != buddy_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // Handled, so the key does not also reach the buddy; focus events do go on to it.
            return true;
        }
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        ShowFocus(event->type() == QEvent::FocusIn);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::ui
