// Modal message boxes: the one place the launcher shows a message to the user.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, YesNo }; // Yes/No boxes have No as the default button
enum class MessageAnswer { Ok, Yes, No };

// Shows a modal box over the active window and returns the button the user pressed. The caption
// is the application's name (platform::App) unless one is given.
MessageAnswer ShowMessageBox(const std::string& text, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok,
                             const std::string& caption = {});

// A box for the user: what the launcher's code reports, for the dialogs to show with the Ok
// button, in order.
struct Message {
    std::string text;
    MessageIcon icon = MessageIcon::Error;
    bool operator==(const Message&) const = default;
};
using Messages = std::vector<Message>;

void ShowMessage(const Message& message);
void ShowMessages(const Messages& messages);

std::ostream& operator<<(std::ostream& out, const Message& message);

// Test seam: while a handler is installed, it answers every box instead of the user and
// nothing is shown. Pass an empty function to show real boxes again.
using MessageBoxHandler =
    std::function<MessageAnswer(const std::string& text, MessageIcon, MessageButtons)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
