#include "platform/ui/property_sheet.h"

#include "platform/internal/fit_to_screen.h"
#include "platform/internal/form_access.h"
#include "platform/internal/qt_text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/open_window.h"
#include "platform/ui/property_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform::ui {

PropertySheet::~PropertySheet() = default;

int PropertySheet::DoModal(Form* owner) {
    auto* window = new DialogWindow(OwnerWindow(owner));
    window->setWindowTitle(ToQt(caption_));
    window->onAccept = [this] { Confirm(); };
    window->onReject = [this] { Cancel(); };
    auto* layout = new QVBoxLayout(window);
    tabs_ = new QTabWidget(window);
    tabs_->setAccessibleName(ToQt(caption_)); // it has no title of its own
    layout->addWidget(tabs_);
    auto* buttons = new QDialogButtonBox(window);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    ok_ = ok;
    cancel_ = cancel;
    ok->setProperty("rid", kIdOk);
    cancel->setProperty("rid", kIdCancel);
    ok->setObjectName(QStringLiteral("sheetOkButton"));
    cancel->setObjectName(QStringLiteral("sheetCancelButton"));
    // OK is the sheet's default button, and stays so whichever button has the focus.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window, [this] { Confirm(); });
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { Cancel(); });
    layout->addWidget(buttons);
    // The box has OK as its focus proxy: Tab coming round the ring past the box would go to OK.
    buttons->setFocusProxy(nullptr);

    // Every page's window is there from the start, so that the sheet takes the largest page's
    // size, but it belongs to its page (OnInitDialog) only when the page is first shown.
    windows_.clear();
    for (PropertyPage* page : pages_) {
        QWidget* root = FormAccess::LoadWindow(page->TemplateId(), nullptr);
        if (auto* dialog = dynamic_cast<DialogWindow*>(root)) {
            // A dialog template used as a page lives inside the tab; its keys reach the sheet.
            dialog->setWindowFlags(Qt::Widget);
            dialog->onAccept = [this] { Confirm(); };
            dialog->onReject = [this] { Cancel(); };
        }
        windows_.push_back(root);
        const QString title =
            page->Caption().empty() && root ? root->windowTitle() : ToQt(page->Caption());
        tabs_->addTab(root ? root : new QWidget, title);
    }

    FitToScreen(window); // before the pages set their tab order
    window_ = window;
    current_ = -1;
    if (!pages_.empty()) {
        const int start = startPage_ >= 0 && startPage_ < PageCount() ? startPage_ : 0;
        {
            const QSignalBlocker quiet(tabs_);
            tabs_->setCurrentIndex(start);
        }
        Activate(start);
        if (windows_[start])
            FormAccess::FocusFirstTabStop(windows_[start]); // as a dialog's first control has it
    }
    QObject::connect(tabs_, &QTabWidget::currentChanged, window, [this](int index) {
        if (index >= 0)
            Activate(index);
    });
    // Ctrl+Tab turns the pages from any control, also from one that would take the key itself
    // (a combo box looks for an item by it).
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), window);
    auto* previousPage = new QShortcut(window);
    previousPage->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    for (auto [shortcut, step] : {std::pair(nextPage, 1), std::pair(previousPage, -1)}) {
        QObject::connect(shortcut, &QShortcut::activated, window, [this, step = step] {
            if (const int count = tabs_->count(); count > 0)
                tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
        });
    }
    ScheduleModalHook(window, [this] { return OpenWindow(*this); });
    const int result = window->exec();
    Close();
    return result;
}

int PropertySheet::ActiveIndex() const {
    return window_ ? current_ : -1;
}

void PropertySheet::SetActivePage(int index) {
    if (tabs_ && index >= 0 && index < PageCount())
        tabs_->setCurrentIndex(index);
}

void PropertySheet::Activate(int index) {
    if (index == current_)
        return;
    if (current_ >= 0 && pages_[current_]->IsOpen())
        FormAccess::KillActive(*pages_[current_]);
    current_ = index;
    PropertyPage& page = *pages_[index];
    if (!page.IsOpen()) {
        if (!windows_[index])
            return; // its template could not be loaded
        FormAccess::Attach(page, windows_[index]);
        FormAccess::InitDialog(page);
        SetTabOrder();
    }
    FormAccess::SetActive(page);
}

// The pages' windows lose their templates' tab order as they move into the sheet. Tab goes
// through each page's controls in its template's order, then OK, Cancel and the page tabs.
void PropertySheet::SetTabOrder() {
    QWidgetList order{tabs_->tabBar()}; // the ring closes from Cancel back to the tabs
    for (QWidget* root : windows_)
        if (root)
            order << FormAccess::TabStops(root);
    order << ok_ << cancel_;
    FormAccess::SetTabOrder(order);
}

void PropertySheet::Confirm() {
    if (current_ >= 0 && pages_[current_]->IsOpen())
        FormAccess::KillActive(*pages_[current_]);
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->IsOpen())
            FormAccess::Apply(*pages_[i]);
    window_->done(kIdOk);
}

void PropertySheet::Cancel() {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->IsOpen())
            FormAccess::CancelPage(*pages_[i]);
    window_->done(kIdCancel);
}

void PropertySheet::Close() {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->IsOpen())
            FormAccess::Detach(*pages_[i]);
    delete window_; // with the pages' windows
    window_ = nullptr;
    windows_.clear();
    tabs_ = nullptr;
    ok_ = cancel_ = nullptr;
    current_ = -1;
}

} // namespace platform::ui
