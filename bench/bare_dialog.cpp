// A reference for the launcher's start: a Qt Widgets program that shows one empty dialog and
// ends when it is closed (Escape). It never sets up fonts, which any window with text needs.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
