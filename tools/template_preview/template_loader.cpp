#include "template_loader.h"

#include "platform/internal/form_access.h"
#include "platform/internal/up_down_widget.h"

#include <QCoreApplication>
#include <QPushButton>

QWidget* TemplateLoader::createWidget(const QString& className, QWidget* parent,
                                      const QString& name) {
    QWidget* widget = nullptr;
    if (className == QLatin1String("UpDown"))
        widget = new platform::ui::UpDownWidget(parent);
    else if (!madeRoot_ && className == QLatin1String("QDialog"))
        widget = new platform::ui::DialogWindow(parent);
    madeRoot_ = true;
    if (!widget) {
        widget = QUiLoader::createWidget(className, parent, name);
        // The template's properties are applied after this: only they make a button default.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setAutoDefault(false);
        return widget;
    }
    widget->setObjectName(name);
    return widget;
}

// A QUiLoader loads every Qt Designer plugin installed (Qt Quick's among them, with all its
// libraries) as it is made. It looks for them under the library paths, so these are empty
// while it is made; the plugins Qt has already found stay known.
std::unique_ptr<TemplateLoader> MakeTemplateLoader() {
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    auto loader = std::make_unique<TemplateLoader>();
    QCoreApplication::setLibraryPaths(paths);
    return loader;
}
