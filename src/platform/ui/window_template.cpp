/*
 * Finds a window template by number, and styles a widget from its dynamic properties. Lookup
 * covers the built-in templates and a process-wide list that AddWindowTemplates extends, so a
 * template must be added before it is asked for. Styling uses neither: it reads the widget alone.
 */
#include "platform/internal/window_template.h"

#include "platform/internal/qt_resources.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextOption>
#include <vector>

namespace platform::ui {

namespace {

// Built on first use, so it is ready even for a call made during static initialisation. The
// pointers are not owned: a template must outlive every lookup.
std::vector<const WindowTemplate*>& AddedTemplates() {
    static std::vector<const WindowTemplate*> added;
    return added;
}

const WindowTemplate* FindIn(std::span<const WindowTemplate* const> templates, int number) {
    for (const WindowTemplate* found : templates)
        if (found->number == number)
            return found;
    return nullptr;
}

} // namespace

void AddWindowTemplates(std::span<const WindowTemplate* const> templates) {
    AddedTemplates().insert(AddedTemplates().end(), templates.begin(), templates.end());
}

// Built-in templates come first, so an added one with the same number stays hidden.
const WindowTemplate* FindWindowTemplate(int number) {
    if (const WindowTemplate* found = FindIn(BuiltInWindowTemplates(), number))
        return found;
    return FindIn(AddedTemplates(), number);
}

void ApplyTemplateStyles(QWidget* widget) {
    if (widget->property("centred").toBool()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setAlignment(Qt::AlignCenter);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            plain->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    }
    if (const int icon = widget->property("iconResource").toInt(); icon != 0) {
        // At least 32 by 32: a minimum size of 16x48 asks for a 32x48 pixmap.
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
