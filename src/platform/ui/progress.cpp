#include "platform/ui/progress.h"

#include "platform/internal/form_access.h"
#include "platform/translations.h"
#include "platform/ui/readable_text.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::ui {
namespace {

// Work that ends sooner shows no window at all.
constexpr int kShowAfterMs = 300;
// The line's width, in average characters; a longer text loses its middle.
constexpr int kLineChars = 60;

ProgressHook& Hook() {
    static ProgressHook hook;
    return hook;
}

class ProgressDialog final : public QDialog, public Progress, public ProgressWindow {
  public:
    ProgressDialog(QWidget* owner, const std::string& caption, ProgressHook hook)
        : QDialog(owner), hook_(std::move(hook)) {
        setWindowTitle(QString::fromUtf8(caption));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        line_ = new QLabel(this);
        line_->setTextFormat(Qt::PlainText);
        line_->setFixedWidth(line_->fontMetrics().averageCharWidth() * kLineChars);
        stop_ = new QPushButton(QString::fromUtf8(Translate("ProgressWindow", "Stop")), this);
        stop_->setDefault(true);
        connect(stop_, &QPushButton::clicked, this, [this] { PressStop(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(stop_);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(line_);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    void Report(const std::string& text) override {
        if (hook_) {
            QSemaphore released;
            QMetaObject::invokeMethod(
                this,
                [this, &text, &released] {
                    SetLine(text);
                    held_ = &released;
                    holding_ = false;
                    hook_(*this);
                    if (!holding_)
                        Release();
                },
                Qt::QueuedConnection);
            released.acquire();
            return;
        }
        // Only the latest text matters: one update is on its way at a time.
        const std::lock_guard lock(mutex_);
        pending_ = text;
        if (posted_)
            return;
        posted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                std::string latest;
                {
                    const std::lock_guard lock(mutex_);
                    latest = std::move(pending_);
                    posted_ = false;
                }
                SetLine(latest);
            },
            Qt::QueuedConnection);
    }

    bool Stopped() const override { return stopped_; }

    std::string Caption() const override { return windowTitle().toStdString(); }
    std::string Text() const override { return text_; }
    bool IsShown() const override { return isVisible(); }
    void PressStop() override {
        stopped_ = true;
        stop_->setEnabled(false);
    }

    void HoldWork() override { holding_ = true; }
    void Release() override {
        if (QSemaphore* held = std::exchange(held_, nullptr))
            held->release();
    }

    // Escape and the close box stop the work; the window stays until the work has returned.
    void reject() override { PressStop(); }

    // Shown over its owner, or in the middle of the screen while the owner is not shown yet
    // (the first run, before the main window).
    void Place() {
        QWidget* owner = parentWidget();
        if (owner && owner->isVisible())
            return;
        adjustSize();
        move(screen()->availableGeometry().center() - rect().center());
    }

  private:
    void SetLine(const std::string& text) {
        text_ = text;
        line_->setText(line_->fontMetrics().elidedText(QString::fromUtf8(ReadableText(text)),
                                                       Qt::ElideMiddle, line_->width()));
    }

    ProgressHook hook_;
    QSemaphore* held_ = nullptr; // the work waiting in Report for the hook
    bool holding_ = false;
    QLabel* line_;
    QPushButton* stop_;
    std::string text_;
    std::atomic<bool> stopped_ = false;
    std::mutex mutex_;
    std::string pending_;
    bool posted_ = false;
};

} // namespace

void SetProgressHook(ProgressHook hook) {
    Hook() = std::move(hook);
}

bool RunWithProgress(Form* owner, const std::string& caption,
                     const std::function<void(Progress&)>& work) {
    ProgressDialog dialog(OwnerWindow(owner), caption, Hook());
    const std::unique_ptr<QThread> thread(QThread::create([&] { work(dialog); }));
    bool ended = false;
    QEventLoop waiting;
    QObject::connect(thread.get(), &QThread::finished, &dialog, [&] {
        ended = true;
        waiting.quit();
        dialog.done(QDialog::Accepted);
    });
    thread->start();
    if (!Hook()) {
        // A moment without a window: the windows paint, the user's input waits its turn.
        QTimer::singleShot(kShowAfterMs, &waiting, &QEventLoop::quit);
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!ended) {
        dialog.Place();
        dialog.exec();
    }
    thread->wait();
    return !dialog.Stopped();
}

} // namespace platform::ui
