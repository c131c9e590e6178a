#include "platform/internal/fit_to_screen.h"

#include "platform/internal/qt_text.h"
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace platform::ui {

namespace {

// A scrolled area that asks for all of its content: it only scrolls when the window is given
// less than that.
class ContentArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }
};

// The room a window's frame may take on the screen: the system's title bar and borders are
// not known before the window is shown.
QSize Room(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    const int titleBar =
        std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window),
                 2 * window->fontMetrics().height());
    return screen->availableGeometry().size() - QSize(8, titleBar + 8);
}

bool HoldsButton(QLayoutItem* item, int id) {
    if (QWidget* widget = item->widget()) {
        if (ResourceNumberOf(widget) == id)
            return true;
        const QList<QWidget*> inside = widget->findChildren<QWidget*>();
        return std::any_of(inside.begin(), inside.end(),
                           [id](const QWidget* child) { return ResourceNumberOf(child) == id; });
    }
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (HoldsButton(layout->itemAt(i), id))
                return true;
    return false;
}

} // namespace

void FitToScreen(QWidget* window) {
    auto* top = qobject_cast<QBoxLayout*>(window->layout());
    const QSize room = Room(window);
    if (!top || room.isEmpty())
        return;
    top->activate();
    const QSize natural = window->sizeHint();
    if (natural.width() <= room.width() && natural.height() <= room.height())
        return;

    // The foot row with the dialog's own buttons stays where it is.
    int keep = -1;
    if (top->direction() == QBoxLayout::TopToBottom && top->count() > 1) {
        QLayoutItem* last = top->itemAt(top->count() - 1);
        if (HoldsButton(last, kIdOk) || HoldsButton(last, kIdCancel))
            keep = top->count() - 1;
    }
    auto* content = new QWidget;
    auto* inner = new QBoxLayout(top->direction(), content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(top->spacing());
    const int moved = keep < 0 ? top->count() : keep;
    for (int i = 0; i < moved; ++i) {
        const int stretch = top->stretch(0);
        QLayoutItem* item = top->takeAt(0);
        if (QWidget* widget = item->widget()) {
            inner->addWidget(widget, stretch, item->alignment());
            delete item;
        } else if (QLayout* layout = item->layout()) {
            inner->addLayout(layout, stretch);
        } else {
            inner->addItem(item);
        }
    }
    auto* area = new ContentArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // the controls inside are the tab stops
    area->setWidgetResizable(true);
    area->setWidget(content);
    top->insertWidget(0, area, 1);
    // A fixed-size window could not be made smaller than its content.
    top->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A control reached by Tab or its access key scrolls into view.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    QSize size = natural;
    if (size.height() > room.height())
        size.rwidth() += area->verticalScrollBar()->sizeHint().width();
    if (size.width() > room.width())
        size.rheight() += area->horizontalScrollBar()->sizeHint().height();
    window->resize(size.boundedTo(room));
}

} // namespace platform::ui
