/*
 * Lets a script drive a modal window through one handle that wraps either a form or a property
 * sheet. Opening a window schedules the installed hook, which receives the handle once events are
 * being processed. Exactly one of the two pointers is set, and each method picks its path by
 * testing it. For a sheet, questions about controls and templates go to the active page.
 */
#include "platform/ui/open_window.h"

#include "platform/internal/form_access.h"
#include "platform/ui/dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace platform::ui {

namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

} // namespace

void SetModalHook(ModalHook hook) {
    Hook() = std::move(hook);
}

// With no hook installed, nothing is queued. The window is the timer's context, so destroying it
// first cancels the call.
void ScheduleModalHook(QWidget* window, std::function<OpenWindow()> make) {
    if (!Hook())
        return;
    // A zero timer fires once the window's own event loop runs, whatever loops are nested.
    QTimer::singleShot(0, window, [make = std::move(make)] {
        // The hook may have been removed between scheduling and firing.
        if (!Hook())
            return;
        OpenWindow open = make();
        const ModalHook hook = Hook(); // the hook may replace itself
        hook(open);
    });
}

// A sheet with no active page gives 0.
int OpenWindow::TemplateId() const {
    if (form_)
        return form_->TemplateId();
    const int active = sheet_->ActiveIndex();
    return active >= 0 ? sheet_->Page(active).TemplateId() : 0;
}

std::string OpenWindow::Caption() const {
    return form_ ? form_->Caption() : sheet_->Caption();
}

// A sheet's OK and Cancel are looked up by object name in the sheet's window, so it must be open
// first. Other numbers are searched on the active page alone; a control on another page is found
// only after SelectPage.
Control OpenWindow::Item(int id) const {
    if (form_)
        return form_->Item(id);
    if (!sheet_->IsOpen())
        return Control();
    if (id == kIdOk || id == kIdCancel) // the sheet's own, not a page's
        return FormAccess::ControlOf(FormAccess::WindowOf(*sheet_)->findChild<QWidget*>(
            id == kIdOk ? QStringLiteral("sheetOkButton") : QStringLiteral("sheetCancelButton")));
    const int active = sheet_->ActiveIndex();
    return active >= 0 ? sheet_->Page(active).Item(id) : Control();
}

int OpenWindow::PageCount() const {
    return sheet_ ? sheet_->PageCount() : 0;
}

int OpenWindow::ActivePage() const {
    return sheet_ ? sheet_->ActiveIndex() : -1;
}

void OpenWindow::SelectPage(int index) {
    if (sheet_)
        sheet_->SetActivePage(index);
}

bool OpenWindow::IsOpen() const {
    const QWidget* window = widget();
    return window && window->isVisible();
}

void OpenWindow::Close() {
    if (QWidget* window = widget())
        window->close();
}

void OpenWindow::PressKey(Key pressed) {
    QWidget* window = widget();
    if (!window)
        return;
    // This is the child that holds focus within the window, even when the window itself is not
    // active. With none, the window gets the key.
    QWidget* target = window->focusWidget();
    if (!target)
        target = window;
    Qt::Key key = Qt::Key_Escape;
    switch (pressed) {
    case Key::Return:
        key = Qt::Key_Return;
        break;
    case Key::Escape:
        key = Qt::Key_Escape;
        break;
    case Key::Tab:
        key = Qt::Key_Tab;
        break;
    case Key::Up:
        key = Qt::Key_Up;
        break;
    case Key::Down:
        key = Qt::Key_Down;
        break;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // Events are delivered at once, so the target may be destroyed before the first call returns;
    // the guard then turns null and the release is skipped.
    const QPointer<QWidget> guard(target); // the key may close the window
    QApplication::sendEvent(target, &press);
    if (guard)
        QApplication::sendEvent(guard, &release);
}

QWidget* OpenWindow::widget() const {
    if (form_)
        return FormAccess::WindowOf(*form_);
    return FormAccess::WindowOf(*sheet_);
}

} // namespace platform::ui
