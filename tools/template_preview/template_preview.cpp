// Loads a dialog template (.ui) the way the launcher does and either saves a picture of it or
// shows it as a window:
//   template_preview in.ui out.png      render off screen into a PNG
//   template_preview --show in.ui       show it; prints "accepted" or "rejected" when it closes
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QToolButton>
#include <QUiLoader>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The templates name one custom class, the spin control; a pair of small arrows stands in for it.
class PreviewLoader : public QUiLoader {
  public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        if (className != QLatin1String("UpDown"))
            return QUiLoader::createWidget(className, parent, name);
        auto* upDown = new QWidget(parent);
        upDown->setObjectName(name);
        auto* arrows = new QVBoxLayout(upDown);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        for (Qt::ArrowType type : {Qt::UpArrow, Qt::DownArrow}) {
            auto* arrow = new QToolButton(upDown);
            arrow->setArrowType(type);
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            arrows->addWidget(arrow);
        }
        return upDown;
    }
};

// Template styles that a .ui file can only carry as dynamic properties.
void ApplyTemplateStyles(QWidget* root) {
    for (auto* edit : root->findChildren<QPlainTextEdit*>()) {
        if (edit->property("centred").toBool())
            edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    }
    for (auto* widget : root->findChildren<QWidget*>()) {
        if (widget->property("upperCase").toBool()) {
            QFont font = widget->font();
            font.setCapitalization(QFont::AllUppercase);
            widget->setFont(font);
        }
    }
}

std::unique_ptr<QWidget> Load(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "template_preview: cannot open %s\n", path);
        return nullptr;
    }
    PreviewLoader loader;
    std::unique_ptr<QWidget> root(loader.load(&file));
    if (!root) {
        std::fprintf(stderr, "template_preview: %s: %s\n", path, qPrintable(loader.errorString()));
        return nullptr;
    }
    ApplyTemplateStyles(root.get());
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
    return show ? Show(argv[2]) : Render(argv[1], argv[2]);
}
