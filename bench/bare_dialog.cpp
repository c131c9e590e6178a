// The yardstick for the launcher's start: a Qt Widgets program that shows one empty dialog and
// ends when it is closed (Escape).
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
