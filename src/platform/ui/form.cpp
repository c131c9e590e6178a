/*
 * Ties a form, which holds handlers and settings, to the window made for it from a template.
 * LoadWindow builds the widgets and notes their tab order; Attach then indexes them by resource
 * number, connects their signals and applies the caption, icon and tool tips stored in the form.
 * From there the connected signals arrive at Dispatch, which runs the registered handler or, for a
 * click without one, the form's own fallback. Detach makes the form forget the widgets but keep
 * its handlers and settings, so the next window gets them again.
 */
#include "platform/ui/form.h"

#include "platform/internal/form_access.h"
#include "platform/internal/list_rows_model.h"
#include "platform/internal/qt_resources.h"
#include "platform/internal/qt_text.h"
#include "platform/internal/single_line.h"
#include "platform/internal/up_down_widget.h"
#include "platform/internal/window_template.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace platform::ui {

namespace {

// Property of the window's root widget that holds the object names of its tab stops in template
// order.
constexpr const char* kTabStops = "zvlTabStops";

void Connect(Form& form, QWidget* widget, int id) {
    // The callbacks hold the form by reference, so the form must outlive the signals of its
    // widgets. Dialog::DoModal deletes its window before it returns.
    auto send = [&form, id](ControlEvent event) {
        return [&form, id, event] { FormAccess::Dispatch(form, event, id); };
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, button, send(ControlEvent::Clicked));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // QComboBox::activated comes only from the user's choice, even of the row already
        // selected; setting the row from the program does not raise it.
        QObject::connect(combo, &QComboBox::activated, combo, send(ControlEvent::SelChange));
        if (combo->isEditable()) {
            // What the user types is the value; it never becomes a row by itself.
            combo->setInsertPolicy(QComboBox::NoInsert);
            KeepTypedText(combo);
            // textEdited, unlike textChanged, stays quiet when the program sets the text, so
            // SetText does not report itself as a change.
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                             send(ControlEvent::Change));
        }
    } else if (auto* list = qobject_cast<QListView*>(widget)) {
        HoldListRows(list);
        // The selection is the view's to report: quiet while the view's signals are blocked.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                         [list, changed = send(ControlEvent::SelChange)] {
                             // The signal comes from the selection model, a separate object that
                             // blocking the view does not silence; hence the explicit test.
                             if (!list->signalsBlocked())
                                 changed();
                         });
        QObject::connect(list, &QAbstractItemView::doubleClicked, list,
                         send(ControlEvent::DoubleClick));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                         send(ControlEvent::SelChange));
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         send(ControlEvent::DoubleClick));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        KeepOnOneLine(edit);
        QObject::connect(edit, &QLineEdit::textEdited, edit, send(ControlEvent::Change));
    } else if (auto* spin = dynamic_cast<UpDownWidget*>(widget)) {
        spin->onStep = send(ControlEvent::Change);
    }
}

// Multi-line edits leave Enter to the dialog (its default button); Ctrl+Enter types a line
// break.
class EnterToDialog : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* edit = static_cast<QPlainTextEdit*>(watched);
        if (key->modifiers() & Qt::ControlModifier) {
            // In a read-only edit Ctrl+Enter types nothing, yet the key is still consumed and does
            // not press the default button.
            if (!edit->isReadOnly())
                edit->textCursor().insertText(QStringLiteral("\n"));
            return true;
        }
        // A fresh event without modifiers is sent because DialogWindow treats Enter as its own
        // only when no modifier but the keypad's is set. Shift+Enter in the edit therefore presses
        // the default button too.
        QKeyEvent plain(QEvent::KeyPress, key->key(), Qt::NoModifier);
        QApplication::sendEvent(edit->window(), &plain);
        return true;
    }
};

} // namespace

QWidgetList FormAccess::TabStops(QWidget* root) {
    QWidgetList controls;
    // A name with no matching widget is skipped, so the result may be shorter than the template's
    // list.
    for (const QString& name : root->property(kTabStops).toStringList())
        if (QWidget* control = root->findChild<QWidget*>(name))
            controls << control;
    return controls;
}

void FormAccess::SetTabOrder(const QWidgetList& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue; // the toolkit would leave it out and break the chain there
        // Each call links one pair: for A, B and C where B takes no focus, A is linked straight to
        // C.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void FormAccess::FocusFirstTabStop(QWidget* root) {
    if (root->focusWidget())
        return; // the dialog chose for itself
    for (QWidget* control : TabStops(root)) {
        // isVisibleTo asks whether the control would show once the root does. isVisible would be
        // false for each control here, since DoModal calls this before the window is on screen.
        if (control->isEnabled() && control->isVisibleTo(root) &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

Form::~Form() = default;

// An unknown number, or a form without a window, gives a null handle, whose operations do nothing,
// so callers need not test it first.
Control Form::Item(int id) const {
    const auto found = items_.find(id);
    return FormAccess::ControlOf(found == items_.end() ? nullptr : found->second);
}

// Each pair of event and number has at most one handler; registering again replaces it. The
// handlers belong to the form, not the window, so they can be registered before it opens.
void Form::On(ControlEvent event, int id, Handler handler) {
    for (auto& [key, existing] : handlers_) {
        if (key == std::pair(event, id)) {
            existing = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::pair(event, id), std::move(handler));
}

void Form::SetToolTips(std::vector<std::pair<int, std::string>> table) {
    toolTips_ = std::move(table);
    // Reaches only controls of an open window; Attach applies the stored table to later ones.
    for (const auto& [id, text] : toolTips_)
        Item(id).SetToolTip(text);
}

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Kept apart from the text so that a caption deliberately set to empty still replaces the
    // template's.
    captionSet_ = true;
    if (root_)
        root_->setWindowTitle(ToQt(caption));
}

void Form::SetIcon(int number) {
    icon_ = number;
    if (root_)
        root_->setWindowIcon(LoadIcon(number));
}

// Returns a window not yet tied to a form, or null after telling the user that the template is
// unknown. A caller that does not keep the window must delete it, as DoModal does when it is not a
// dialog.
QWidget* FormAccess::LoadWindow(int templateId, QWidget* parent) {
    const WindowTemplate* found = FindWindowTemplate(templateId);
    if (!found) {
        ShowMessageBox(Translate("Messages", "Cannot load dialog template ") +
                           std::to_string(templateId) + ".",
                       MessageIcon::Error);
        return nullptr;
    }
    QWidget* root = found->make(parent);
    // The toolkit would make a dialog's push buttons default ones as they take the focus, and
    // the first of them the default when the window opens: only the template says which
    // button is the default.
    for (auto* button : root->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    QStringList tabStops;
    for (const char* name : found->tabStops)
        tabStops << QLatin1String(name);
    root->setProperty(kTabStops, tabStops);
    return root;
}

void FormAccess::Attach(Form& form, QWidget* root) {
    form.root_ = root;
    // The form may have been open before; entries of an earlier window would point at deleted
    // widgets.
    form.items_.clear();
    for (QWidget* child : root->findChildren<QWidget*>()) {
        ApplyTemplateStyles(child);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
            plain->installEventFilter(new EnterToDialog(plain));
        const int id = ResourceNumberOf(child);
        // When two widgets carry the same number, emplace fails for the second: Item keeps
        // returning the first and the second's signals are not connected.
        if (id != 0 && form.items_.emplace(id, child).second)
            Connect(form, child, id);
    }
    if (form.captionSet_)
        root->setWindowTitle(ToQt(form.caption_));
    else
        form.caption_ = FromQt(root->windowTitle());
    if (form.icon_ != 0)
        root->setWindowIcon(LoadIcon(form.icon_));
    for (const auto& [id, text] : form.toolTips_)
        form.Item(id).SetToolTip(text);
}

// Clears only the form's own pointers. Control handles obtained earlier keep theirs and must not
// be used once the window is deleted.
void FormAccess::Detach(Form& form) {
    form.root_ = nullptr;
    form.items_.clear();
}

void FormAccess::Dispatch(Form& form, ControlEvent event, int id) {
    bool handled = false;
    for (const auto& [key, handler] : form.handlers_) {
        if (key == std::pair(event, id)) {
            const Form::Handler copy = handler; // the handler may register others
            copy();
            handled = true;
            // The loop must end here: a handler that called On may have made the vector move its
            // elements, leaving the loop's position invalid.
            break;
        }
    }
    // Only clicks have a fallback; Dialog uses it to turn buttons 1 and 2 into OnOK and OnCancel.
    if (!handled && event == ControlEvent::Clicked)
        form.OnUnhandledClick(id);
    // Checked after the handler, which may have closed the form. The copy keeps the function alive
    // while it runs, even if the form's own is replaced meanwhile.
    if (form.afterEachEvent_ && form.IsOpen()) {
        const Form::Handler after = form.afterEachEvent_;
        after();
    }
}

// Calls OnCancel directly instead of through Dispatch, so Escape and the close box do not run a
// handler registered for button 2, while a click on that button does.
void FormAccess::CancelDialog(Dialog& dialog) {
    dialog.OnCancel();
}
void FormAccess::SetActive(PropertyPage& page) {
    page.OnSetActive();
}
void FormAccess::KillActive(PropertyPage& page) {
    page.OnKillActive();
}
void FormAccess::Apply(PropertyPage& page) {
    page.OnApply();
}
void FormAccess::CancelPage(PropertyPage& page) {
    page.OnCancel();
}

QWidget* OwnerWindow(Form* owner) {
    // An owner whose window is not open counts as none. The result can still be null when no
    // window is active, and DoModal then makes the dialog the program's own window.
    if (QWidget* window = owner ? FormAccess::WindowOf(*owner) : nullptr)
        return window->window();
    return QApplication::activeWindow();
}

} // namespace platform::ui
