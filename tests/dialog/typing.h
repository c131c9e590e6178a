// Typing into a control as the user does, so that the edit's modified flag follows.
#pragma once

#include "platform/testing/widgets.h"
#include "platform/ui/control.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <string>

namespace test {

// Types `text` at the cursor; a line break is typed with Ctrl+Enter.
inline void Type(platform::ui::Control control, const std::string& text) {
    QWidget* widget = WidgetOf(control);
    widget->setFocus();
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        QTest::keyClicks(widget, QString::fromStdString(text.substr(start, end - start)));
        QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
    }
    QTest::keyClicks(widget, QString::fromStdString(text.substr(start)));
}

// Selects everything, deletes it and types `text` (nothing: the field is emptied).
inline void Retype(platform::ui::Control control, const std::string& text) {
    WidgetOf(control)->setFocus();
    QTest::keyClick(WidgetOf(control), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(WidgetOf(control), Qt::Key_Delete);
    Type(control, text);
}

} // namespace test
