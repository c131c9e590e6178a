/*
 * Carries out the operations of a control handle by finding out, at each call, which kind of
 * widget stands behind it. Kinds that an operation does not fit are left alone or read as empty.
 * The handle holds nothing but the widget pointer, so what must last between calls, such as the
 * typing limit, is kept as dynamic properties on the widget itself. LimitText stores the limit and
 * connects a handler to the text's changes; SetText works with the same properties so that the
 * program's own text is not cut.
 */
#include "platform/ui/control.h"

#include "platform/internal/qt_resources.h"
#include "platform/internal/qt_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>

namespace platform::ui {

namespace {

constexpr const char* kTypingLimit = "zvlTypingLimit";
constexpr const char* kAllowedLength = "zvlAllowedLength"; // multi-line: the last length let in
constexpr const char* kProgramText = "zvlProgramText";     // multi-line: the program sets the text

// A combo box without an edit field gives null here, just as a widget of another kind does, so
// callers must go on to handle drop lists themselves.
QLineEdit* LineEditOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return nullptr;
}

// Typing stops at the limit, but a longer text set by the program stays: the edit's own
// maximum follows the text down to the limit and never cuts what is there.
void ApplyTypingLimit(QLineEdit* edit, int length) {
    // The property exists only once LimitText has been called; without it the edit keeps the
    // maximum it was made with.
    const QVariant limit = edit->property(kTypingLimit);
    if (!limit.isValid())
        return;
    // With a limit of 10 and a text of 15 the maximum is 15. Deleting down to 12 lowers it to 12,
    // and at 8 characters it rests at 10.
    const int wanted = std::max(limit.toInt(), length);
    if (edit->maxLength() == wanted)
        return;
    // A new maximum resets the edit's modified flag and cursor; the user's edit keeps both.
    const bool modified = edit->isModified();
    const int cursor = edit->cursorPosition();
    edit->setMaxLength(wanted);
    edit->setModified(modified);
    edit->setCursorPosition(cursor);
}

int PlainLength(const QPlainTextEdit* plain) {
    return plain->document()->characterCount() - 1; // without the closing paragraph mark
}

// Multi-line edits have no maximum of their own. After each change by the user, what it added
// past the limit (or past a longer text the program set) is taken away again before the cursor,
// where typing and pasting leave it.
void EnforcePlainTypingLimit(QPlainTextEdit* plain) {
    const int length = PlainLength(plain);
    // The larger of the two wins: a limit of 10 with a recorded length of 15 allows 15, so a long
    // text can be edited but not lengthened.
    const int allowed =
        std::max(plain->property(kTypingLimit).toInt(), plain->property(kAllowedLength).toInt());
    if (length > allowed && !plain->property(kProgramText).toBool()) {
        QTextCursor cursor = plain->textCursor();
        const int end = cursor.position();
        // With 10 allowed, pasting 5 characters into 9 gives 14, so the 4 characters before the
        // cursor go. The clamp at 0 keeps the position inside the document.
        cursor.setPosition(std::max(0, end - (length - allowed)), QTextCursor::KeepAnchor);
        // The removal raises textChanged again, so this function runs once more inside itself; the
        // length is then normally within the limit and that run only records it.
        cursor.removeSelectedText();
        plain->setTextCursor(cursor);
    }
    // Recording the length after each change lets the allowance shrink along with a text that is
    // over the limit; once shortened, it cannot grow back.
    plain->setProperty(kAllowedLength, PlainLength(plain));
}

} // namespace

// 0 stands for no number, whether the object is null or has no "rid" property. Form's item table
// leaves such widgets out.
int ResourceNumberOf(const QObject* object) {
    const QVariant rid = object ? object->property("rid") : QVariant();
    return rid.isValid() ? rid.toInt() : 0;
}

int Control::Id() const {
    return ResourceNumberOf(widget_);
}

void Control::Enable(bool enable) {
    if (widget_)
        widget_->setEnabled(enable);
}

bool Control::IsEnabled() const {
    return widget_ && widget_->isEnabled();
}

void Control::Show(bool visible) {
    if (widget_)
        widget_->setVisible(visible);
}

bool Control::IsShown() const {
    return widget_ && !widget_->isHidden();
}

void Control::SetFocus() {
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

void Control::SelectAllText() {
    if (QLineEdit* edit = LineEditOf(widget_))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_))
        plain->selectAll();
}

void Control::SetToolTip(const std::string& text) {
    if (widget_)
        widget_->setToolTip(ToQt(text));
}

void Control::SetText(const std::string& text) {
    if (!widget_)
        return;
    QString value = ToQt(text);
    if (widget_->property("upperCase").toBool())
        value = value.toUpper(); // the edit shows and holds its text in capitals
    if (QLineEdit* edit = LineEditOf(widget_)) {
        // The maximum must be raised before the text is set, because QLineEdit cuts a text longer
        // than its maximum.
        ApplyTypingLimit(edit, value.size());
        edit->setText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_)) {
        // setPlainText raises textChanged while it runs. The flag tells the handler that this
        // change is the program's, so that it records the new length instead of cutting the text.
        plain->setProperty(kProgramText, true);
        plain->setPlainText(value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        plain->setProperty(kProgramText, false);
        // Recorded here as well because the handler is connected only after LimitText has been
        // called.
        plain->setProperty(kAllowedLength, PlainLength(plain));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
        group->setTitle(value);
    } else {
        widget_->setWindowTitle(value);
    }
}

std::string Control::Text() const {
    if (!widget_)
        return {};
    if (QLineEdit* edit = LineEditOf(widget_))
        return FromQt(edit->text());
    // Only a drop list gets this far, since an editable combo was answered through its edit field;
    // its text is that of the chosen row.
    if (auto* combo = qobject_cast<QComboBox*>(widget_))
        return FromQt(combo->currentText());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_))
        return FromQt(plain->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        return FromQt(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget_))
        return FromQt(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget_))
        return FromQt(group->title());
    return FromQt(widget_->windowTitle());
}

void Control::LimitText(int chars) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_)) {
        // The property also tells whether the handler is connected: later calls change the limit
        // but must not connect a second time.
        const bool first = !plain->property(kTypingLimit).isValid();
        plain->setProperty(kTypingLimit, chars);
        // The present length is recorded before the user types, so a text already longer than the
        // limit is not cut at the first change.
        plain->setProperty(kAllowedLength, PlainLength(plain));
        if (first)
            QObject::connect(plain, &QPlainTextEdit::textChanged, plain,
                             [plain] { EnforcePlainTypingLimit(plain); });
        return;
    }
    QLineEdit* edit = LineEditOf(widget_);
    if (!edit)
        return;
    const bool first = !edit->property(kTypingLimit).isValid();
    edit->setProperty(kTypingLimit, chars);
    // Applied at once, since the handler below runs only when the text next changes.
    ApplyTypingLimit(edit, edit->text().size());
    if (first)
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [edit](const QString& text) { ApplyTypingLimit(edit, text.size()); });
}

bool Control::IsModified() const {
    if (QLineEdit* edit = LineEditOf(widget_))
        return edit->isModified();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_))
        return plain->document()->isModified();
    return false;
}

void Control::SetModified(bool modified) {
    if (QLineEdit* edit = LineEditOf(widget_))
        edit->setModified(modified);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_))
        plain->document()->setModified(modified);
}

void Control::SetTabStops(int dialogUnits) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_)) {
        const QFontMetrics metrics(plain->font());
        // With an average character 7 pixels wide, 16 units give 7 * 16 / 4 = 28 pixels. Dividing
        // by 4.0 keeps fractions: 3 units give 5.25.
        plain->setTabStopDistance(metrics.averageCharWidth() * dialogUnits / 4.0);
    }
}

int Control::Check() const {
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    return button && button->isChecked() ? 1 : 0;
}

void Control::SetCheck(int state) {
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    if (!button)
        return;
    // The program sets one button of a group at a time and leaves the others as they are;
    // only the user's click makes the group exclusive.
    QButtonGroup* group = button->group();
    // An exclusive group also refuses to uncheck its checked button, so clearing one needs both
    // kinds of exclusiveness off: the QButtonGroup's and the button's own among its siblings. Both
    // are put back as they were found.
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(state != 0);
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

void Control::Click() {
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->click();
}

bool Control::ShowBitmap(int number) {
    auto* label = qobject_cast<QLabel*>(widget_);
    if (!label)
        return false;
    const QPixmap picture = LoadBitmap(number);
    // A bitmap that cannot be loaded leaves the label's present picture in place.
    if (picture.isNull())
        return false;
    label->setPixmap(picture);
    return true;
}

} // namespace platform::ui
