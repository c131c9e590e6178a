// Loads any dialog template (.ui) as the launcher makes its compiled ones and either saves a
// picture of it or shows it as a window:
//   template_preview in.ui out.png      render off screen into a PNG
//   template_preview --show in.ui       show it; prints "accepted" or "rejected" when it closes
#include "platform/internal/form_access.h"
#include "platform/internal/window_report.h"
#include "platform/internal/window_template.h"
#include "template_loader.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<QWidget> Load(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "template_preview: cannot open %s\n", path);
        return nullptr;
    }
    const std::unique_ptr<TemplateLoader> loader = MakeTemplateLoader();
    std::unique_ptr<QWidget> root(loader->load(&file));
    if (!root) {
        std::fprintf(stderr, "template_preview: %s: %s\n", path, qPrintable(loader->errorString()));
        return nullptr;
    }
    for (QWidget* child : root->findChildren<QWidget*>())
        platform::ui::ApplyTemplateStyles(child);
    return root;
}

// A property page is shown inside a dialog with the sheet's OK and Cancel.
std::unique_ptr<QWidget> InSheetDialog(std::unique_ptr<QWidget> page) {
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(page->windowTitle());
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(page.release());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

int Show(const char* path) {
    std::unique_ptr<QWidget> root = Load(path);
    if (!root)
        return 2;
    if (!qobject_cast<QDialog*>(root.get()))
        root = InSheetDialog(std::move(root));
    auto* dialog = static_cast<QDialog*>(root.get());
    // A dialog template's window leaves its ending to whoever shows it, as the launcher's forms do.
    if (auto* window = dynamic_cast<platform::ui::DialogWindow*>(dialog)) {
        window->onAccept = [window] { window->done(QDialog::Accepted); };
        window->onReject = [window] { window->done(QDialog::Rejected); };
    }
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        const int rid = button->property("rid").toInt();
        if (rid == 1)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
        else if (rid == 2)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    const int result = dialog->exec();
    std::printf("%s\n", result == QDialog::Accepted ? "accepted" : "rejected");
    std::fflush(stdout);
    return 0;
}

int Render(const char* path, const char* png) {
    std::unique_ptr<QWidget> root = Load(path);
    if (!root)
        return 2;
    // Shown on the off-screen platform so that the layouts settle as they would on screen.
    root->show();
    QApplication::processEvents();
    if (!root->grab().save(QString::fromLocal8Bit(png), "PNG")) {
        std::fprintf(stderr, "template_preview: cannot write %s\n", png);
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool show = argc == 3 && std::strcmp(argv[1], "--show") == 0;
    if (!show && argc != 3) {
        std::fprintf(stderr, "usage: template_preview in.ui out.png\n"
                             "       template_preview --show in.ui\n");
        return 2;
    }
    if (!show && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::StartWindowReport();
    return show ? Show(argv[2]) : Render(argv[1], argv[2]);
}
