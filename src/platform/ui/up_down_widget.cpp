#include "platform/internal/up_down_widget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::ui {

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up, down}) {
        button->setAutoRepeat(true);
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

void UpDownWidget::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
}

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
    pos_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
    WriteBuddy();
}

int UpDownWidget::Pos() const {
    return TypedPos().value_or(pos_);
}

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
            return true;
        }
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        ShowFocus(event->type() == QEvent::FocusIn);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::ui
