/*
 * Locks the launcher's windows for the life of one object. The constructor disables the shown
 * ones, sets a wait cursor and filters the application's events; the destructor takes away the
 * filter and the cursor, then enables the recorded windows and gives back their focus. Meanwhile
 * the filter swallows user input and the window system's close requests, and lets other events,
 * such as painting, through.
 */
#include "platform/internal/game_running.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

GameRunning::GameRunning() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // A window that is already disabled is not recorded, so the destructor leaves it disabled.
        if (!window->isVisible() || !window->isEnabled() || type == Qt::ToolTip ||
            type == Qt::Popup)
            continue;
        // The focus widget is read before the window is disabled, because disabling takes the
        // focus away.
        windows_.emplace_back(window, window->focusWidget());
        window->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

GameRunning::~GameRunning() {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    for (const auto& [window, focus] : windows_) {
        // A QPointer turns null when its widget is deleted, so a window destroyed meanwhile is
        // skipped.
        if (!window)
            continue;
        window->setEnabled(true);
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
}

bool GameRunning::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept(); // no shortcut: the key then comes as a key press, dropped below
        return true;
    case QEvent::Close:
        if (!event->spontaneous())
            return false; // the launcher's own closing, as when a quit is asked for
        event->ignore();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace platform
