// Text at the toolkit boundary: the launcher's strings are UTF-8.
#pragma once

#include <QObject>
#include <QString>
#include <string>

namespace platform::ui {

inline QString ToQt(const std::string& text) {
    return QString::fromUtf8(text);
}
inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

// The resource number a template gives a control; 0 when it has none.
int ResourceNumberOf(const QObject* object);

} // namespace platform::ui
