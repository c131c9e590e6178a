#include "platform/internal/template_loader.h"

#include "platform/internal/form_access.h"
#include "platform/internal/qt_resources.h"
#include "platform/internal/up_down_widget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextOption>

namespace platform::ui {

QWidget* TemplateLoader::createWidget(const QString& className, QWidget* parent,
                                      const QString& name) {
    QWidget* widget = nullptr;
    if (className == QLatin1String("UpDown"))
        widget = new UpDownWidget(parent);
    else if (!madeRoot_ && className == QLatin1String("QDialog"))
        widget = new DialogWindow(parent);
    madeRoot_ = true;
    if (!widget) {
        widget = QUiLoader::createWidget(className, parent, name);
        // The toolkit would make a dialog's push buttons default ones as they take the focus, and
        // the first of them the default when the window opens: only the template says which
        // button is the default (its properties are applied after this).
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setAutoDefault(false);
        return widget;
    }
    widget->setObjectName(name);
    return widget;
}

// A QUiLoader loads every Qt Designer plugin installed (Qt Quick's among them, with all its
// libraries) as it is made: a quarter of the launcher's start and of its memory, although our
// templates hold only stock widgets and UpDown. It looks for them under the library paths, so
// these are empty while it is made; the plugins Qt has already found stay known.
std::unique_ptr<TemplateLoader> MakeTemplateLoader() {
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    auto loader = std::make_unique<TemplateLoader>();
    QCoreApplication::setLibraryPaths(paths);
    return loader;
}

void ApplyTemplateStyles(QWidget* widget) {
    if (widget->property("centred").toBool()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setAlignment(Qt::AlignCenter);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            plain->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    }
    if (const int icon = widget->property("iconResource").toInt(); icon != 0) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setPixmap(LoadIcon(icon).pixmap(label->minimumSize().expandedTo({32, 32})));
    }
    if (widget->property("digitsOnly").toBool()) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
}

} // namespace platform::ui
