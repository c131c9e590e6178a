#include "platform/internal/single_line.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform::ui {

void KeepOnOneLine(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return;
        QString blanked = text;
        blanked.replace(QLatin1Char('\r'), QLatin1Char(' '));
        blanked.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The same length: the cursor stays where the paste left it.
        const int cursor = edit->cursorPosition();
        edit->setText(blanked);
        edit->setCursorPosition(cursor);
        edit->setModified(true);
    });
}

void KeepTypedText(QComboBox* combo) {
    // Without a completer the combo also matches Enter's text against its rows with case.
    combo->setCompleter(nullptr);
    KeepOnOneLine(combo->lineEdit());
}

} // namespace platform::ui
