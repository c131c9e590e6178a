#include "platform/ui/dialog.h"

#include "platform/internal/form_access.h"
#include "platform/ui/open_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace platform::ui {

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->isVisible()) {
        if (focused->isEnabled())
            focused->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    accept();
}

int Dialog::DoModal() {
    QWidget* root = FormAccess::LoadWindow(TemplateId(), OwnerWindow(owner_));
    auto* window = dynamic_cast<DialogWindow*>(root);
    if (!window) {
        delete root;
        return -1;
    }
    window->onAccept = [this] { FormAccess::Dispatch(*this, ControlEvent::Clicked, kIdOk); };
    window->onReject = [this] { FormAccess::CancelDialog(*this); };
    ended_ = false;
    result_ = -1;
    FormAccess::Attach(*this, window);
    FormAccess::InitDialog(*this);
    if (!ended_) {
        FormAccess::FocusFirstTabStop(window);
        // Over an owner not shown yet (the first run, before the main window), the screen's
        // centre is a better place than the owner's unsettled corner.
        if (QWidget* owner = window->parentWidget(); owner && !owner->isVisible()) {
            window->adjustSize();
            const QRect screen = window->screen()->availableGeometry();
            window->move(screen.center() - window->rect().center());
        }
        ScheduleModalHook(window, [this] { return OpenWindow(*this); });
        window->exec();
    }
    FormAccess::Detach(*this);
    delete window;
    return result_;
}

void Dialog::EndDialog(int result) {
    ended_ = true;
    result_ = result;
    if (auto* window = dynamic_cast<DialogWindow*>(widget()))
        window->done(result);
}

void Dialog::OnUnhandledClick(int id) {
    if (id == kIdOk)
        OnOK();
    else if (id == kIdCancel)
        OnCancel();
}

} // namespace platform::ui
