#include "platform/ui/dialog.h"

#include "platform/application.h"
#include "platform/internal/fit_to_screen.h"
#include "platform/internal/form_access.h"
#include "platform/ui/open_window.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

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

namespace {

// A dialog with no window to be modal over is the program's own window: an ordinary top-level
// window that task bars list (a dialog would be transient for a hidden leader), with a minimise
// box, and no maximise box since its size is fixed.
void MakeApplicationWindow(DialogWindow* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

// Runs the window until it is done: modal over its owner, or as the program's own window,
// which nothing else blocks and which is not marked modal.
void Run(DialogWindow* window, bool owned) {
    if (owned) {
        window->exec();
        return;
    }
    QEventLoop loop;
    QObject::connect(window, &QDialog::finished, &loop, &QEventLoop::quit);
    window->show();
    loop.exec(QEventLoop::DialogExec);
}

} // namespace

int Dialog::DoModal() {
    QWidget* owner = OwnerWindow(owner_);
    QWidget* root = FormAccess::LoadWindow(TemplateId(), owner);
    auto* window = dynamic_cast<DialogWindow*>(root);
    if (!window) {
        delete root;
        return -1;
    }
    if (!owner)
        MakeApplicationWindow(window);
    window->onAccept = [this] { FormAccess::Dispatch(*this, ControlEvent::Clicked, kIdOk); };
    window->onReject = [this] { FormAccess::CancelDialog(*this); };
    ended_ = false;
    result_ = -1;
    FormAccess::Attach(*this, window);
    FormAccess::InitDialog(*this);
    if (!ended_ && QuitRequested()) {
        FormAccess::CancelDialog(*this); // the launcher is ending: as if cancelled at once
    } else if (!ended_) {
        FitToScreen(window);
        FormAccess::SetTabOrder(FormAccess::TabStops(window));
        FormAccess::FocusFirstTabStop(window);
        // Over an owner not shown yet (the first run, before the main window), the screen's
        // centre is a better place than the owner's unsettled corner.
        if (QWidget* owner = window->parentWidget(); owner && !owner->isVisible()) {
            if (!window->testAttribute(Qt::WA_Resized))
                window->adjustSize();
            const QRect screen = window->screen()->availableGeometry();
            window->move(screen.center() - window->rect().center());
        }
        ScheduleModalHook(window, [this] { return OpenWindow(*this); });
        Run(window, owner != nullptr);
    }
    FormAccess::Detach(*this);
    delete window;
    return result_;
}

void Dialog::EndDialog(int result) {
    ended_ = true;
    result_ = result;
    if (auto* window = dynamic_cast<DialogWindow*>(FormAccess::WindowOf(*this)))
        window->done(result);
}

void Dialog::RunWhenShown(Handler handler) {
    if (QWidget* window = FormAccess::WindowOf(*this))
        QTimer::singleShot(0, window, std::move(handler));
}

void Dialog::OnUnhandledClick(int id) {
    if (id == kIdOk)
        OnOK();
    else if (id == kIdCancel)
        OnCancel();
}

} // namespace platform::ui
