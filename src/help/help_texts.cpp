/*
 * Fetches the built-in texts by resource number and turns each failure into a message for the
 * caller to show. The console loader goes through the general one and adds a check for emptiness.
 */
#include "help/help_texts.h"

#include "platform/resources.h"
#include "platform/translations.h"
#include "util/messages.h"

#include <cerrno>

std::optional<std::string> LoadHelpText(int number, platform::Messages& messages) {
    // Asked first, so that a missing resource (ENOENT) is told apart from an unreadable one (EIO).
    if (!platform::HasTextResource(number)) {
        Append(messages,
               SystemErrorMessages(platform::Translate("Messages", "FindResource FAILED"), ENOENT));
        return std::nullopt;
    }
    std::optional<std::string> text = platform::LoadTextResource(number);
    if (!text)
        Append(messages,
               SystemErrorMessages(platform::Translate("Messages", "LoadResource FAILED"), EIO));
    return text;
}

std::optional<std::string> LoadConsoleText(platform::Messages& messages) {
    std::optional<std::string> text = LoadHelpText(kConsoleTextResource, messages);
    // A failed load already has its message, so only a loaded but empty text adds one here.
    if (text && text->empty()) {
        Append(messages,
               SystemErrorMessages(
                   platform::Translate("Messages", "LoadConsoleTree(): SizeofResource FAILED"),
                   ENODATA));
        return std::nullopt;
    }
    return text;
}
