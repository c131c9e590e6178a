// The yardstick for the launcher's start: a Qt Widgets program that shows one empty dialog and
// ends when it is closed (Escape). With --label the dialog holds one line of text, which
// costs setting up the fonts before it can be shown; the empty dialog never needs them.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        (new QVBoxLayout(&dialog))->addWidget(new QLabel(QStringLiteral("Zarn Velmire")));
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
