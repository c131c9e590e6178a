/*
 * Puts a message in a modal QMessageBox and turns the button pressed into an answer. An installed
 * handler gets the question first, and then no box is made. Lists of messages go through the same
 * call one by one, each box blocking until it is closed, so the next appears only after that.
 */
#include "platform/message_box.h"

#include "platform/app_identity.h"
#include "platform/application.h"
#include "platform/ui/readable_text.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

// Made on first use and returned by reference, so that SetMessageBoxHandler can assign to it.
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) {
    Handler() = std::move(handler);
}

MessageAnswer ShowMessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons,
                             const std::string& caption) {
    const QuitWaitsOnUser waiting;
    // The handler gets the text as the caller gave it, before line ends are changed, and is not
    // told the caption.
    if (Handler())
        return Handler()(text, icon, buttons);

    // The launcher's texts may end lines with CR LF; the toolkit wants LF alone. A file name in
    // the text may not be UTF-8.
    const QString shown = QString::fromUtf8(ui::ReadableText(text))
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(ToQt(icon), QString::fromUtf8(caption.empty() ? App().name : caption), shown,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // File names and demo texts come from outside: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // Escape and the close box answer No, so dismissing a question never agrees to it.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int result = box.exec();
    // With only an Ok button the result does not matter: however the box is closed, the answer is
    // Ok.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void ShowMessage(const Message& message) {
    ShowMessageBox(message.text, message.icon);
}

void ShowMessages(const Messages& messages) {
    for (const Message& message : messages)
        ShowMessage(message);
}

std::ostream& operator<<(std::ostream& out, const Message& message) {
    // Indexed by the enum's value, so the order must follow MessageIcon: Warning is 2 and prints
    // as "(warning): " before the text.
    constexpr const char* kIconNames[] = {"none", "error", "warning", "information", "question"};
    return out << "(" << kIconNames[static_cast<int>(message.icon)] << "): " << message.text;
}

} // namespace platform
