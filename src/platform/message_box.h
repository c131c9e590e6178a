// Modal message boxes: the one place the launcher shows a message to the user.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class MessageIcon { Error, Warning, Information, Question, None };
enum class MessageButtons { Ok, YesNo }; // Yes/No boxes have No as the default button
enum class MessageAnswer { Ok, Yes, No };

// The caption of every box: the application's name.
inline constexpr const char* kApplicationName = "Zarn Velmire Launcher";

// Shows a modal box over the active window and returns the button the user pressed.
MessageAnswer ShowMessageBox(const std::string& text, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);

// Test seam: while a handler is installed, it answers every box instead of the user and
// nothing is shown. Pass an empty function to show real boxes again.
using MessageBoxHandler =
    std::function<MessageAnswer(const std::string& text, MessageIcon, MessageButtons)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
