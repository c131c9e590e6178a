/*
 * Keeps a text file that describes the visible windows and their numbered controls, for tests to
 * read while the program runs. Event filters only note that something may have changed; the file
 * is written when the event loop is about to block, so a burst of events costs one write. On X11 a
 * change of a known window property asks for a settled state: pending input is delivered, the
 * windows are repainted, and a counter in the file goes up. StartWindowReport sets all this up,
 * and needs the QApplication to exist.
 */
#include "platform/internal/window_report.h"

#include "platform/internal/qt_text.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace platform {

namespace {

constexpr const char* kSettleProperty = "_ZVL_SETTLE";

class WindowReport : public QObject, public QAbstractNativeEventFilter {
  public:
    // The application is the parent and deletes the report. Without a connection, or when the atom
    // request fails, settleAtom_ stays XCB_ATOM_NONE; nativeEventFilter then ignores every event,
    // so Settle never runs with a null x_.
    WindowReport(QString path, xcb_connection_t* x) : QObject(qApp), path_(std::move(path)), x_(x) {
        if (!x_)
            return;
        // The 0 is only_if_exists: the atom is created if no client has named it yet.
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(x_, 0, std::strlen(kSettleProperty), kSettleProperty);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x_, cookie, nullptr)) {
            settleAtom_ = reply->atom;
            std::free(reply);
        }
    }
    ~WindowReport() override { QFile::remove(path_); }

    void WriteIfChanged() {
        if (!changed_)
            return;
        // Cleared before writing, so that a change noted during Write leads to another report.
        changed_ = false;
        Write();
    }

  protected:
    // A filter runs before the event reaches its object, so the new state may not be in place yet.
    // That is why this only sets the flag, and returns false to let the event go on.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::EnabledChange:
        case QEvent::WindowTitleChange:
        case QEvent::Paint: // what a control shows, a tick for one
            changed_ = true;
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (settleAtom_ == XCB_ATOM_NONE || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // With the top bit masked off, 28 and 156 both count as XCB_PROPERTY_NOTIFY (28).
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY || // 0x80: sent by a client
            static_cast<const xcb_property_notify_event_t*>(message)->atom != settleAtom_)
            return false;
        // Input read before this event may still wait in the toolkit's own queue: twice round
        // the event loop, it has all been delivered.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { Settle(); }); });
        return false;
    }

  private:
    void Settle() {
        // repaint() paints at once, where update() would only queue it; the drawing must be sent
        // before the round trip below.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->repaint();
        // A round trip: the server has drawn all that was sent it.
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        ++settled_;
        // The new count has to reach the file even if nothing else changed.
        changed_ = true;
    }

    void Write() const {
        QByteArray text;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            QString title = window->windowTitle();
            // A report line ends at a line feed, so a title must not bring its own.
            title.replace(QLatin1Char('\n'), QLatin1Char(' '));
            text += "window " + QByteArray::number(window->winId()) +
                    (window->isActiveWindow() ? " active " : " inactive ") +
                    (window->isEnabled() ? "enabled " : "disabled ") +
                    QByteArray::number(ui::ResourceNumberOf(window->focusWidget())) + ' ' +
                    title.toUtf8() + '\n';
            // Qt measures in device-independent pixels, the report in device pixels: at a ratio of
            // 1.5, a control at (10, 20) is reported at (15, 30).
            const qreal scale = window->devicePixelRatioF();
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const int number = ui::ResourceNumberOf(control);
                // findChildren also descends into dialogs owned by this window. Their controls
                // belong to another window() and are listed under that one.
                if (number == 0 || control->window() != window || !control->isVisible())
                    continue;
                const QPoint place = control->mapTo(window, QPoint(0, 0)) * scale;
                const QSize size = control->size() * scale;
                text += "control " + QByteArray::number(number) + ' ' +
                        QByteArray::number(place.x()) + ' ' + QByteArray::number(place.y()) + ' ' +
                        QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height());
                if (auto* button = qobject_cast<QAbstractButton*>(control);
                    button && button->isCheckable())
                    text += button->isChecked() ? " checked" : " unchecked";
                // What a field holds, so that a test can wait until its typing has arrived.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    text += " text " + edit->text().toUtf8().toBase64();
                else if (auto* combo = qobject_cast<QComboBox*>(control);
                         combo && combo->isEditable())
                    text += " text " + combo->currentText().toUtf8().toBase64();
                text += '\n';
            }
        }
        text += "settled " + QByteArray::number(settled_) + '\n';
        // Whole or not at all: the tests read it at any moment.
        QSaveFile file(path_);
        // After a failed or short write there is no commit, and QSaveFile leaves the previous
        // report in place.
        if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
            file.commit();
    }

    QString path_;
    xcb_connection_t* x_;
    xcb_atom_t settleAtom_ = XCB_ATOM_NONE;
    // Starts true, so the first time the loop is about to block a report is written.
    bool changed_ = true;
    int settled_ = 0;
};

} // namespace

void StartWindowReport() {
    const QString folder = qEnvironmentVariable("ZVL_WINDOW_REPORT");
    if (folder.isEmpty())
        return;
    // Null when Qt runs on another platform than X11. Reports are still written then, but their
    // settled count stays 0.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Named by process id, so several processes can report into one folder.
    auto* report = new WindowReport(folder + QLatin1Char('/') + QString::number(getpid()),
                                    x11 ? x11->connection() : nullptr);
    qApp->installEventFilter(report);
    if (x11)
        qApp->installNativeEventFilter(report);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     report, &WindowReport::WriteIfChanged);
}

} // namespace platform
