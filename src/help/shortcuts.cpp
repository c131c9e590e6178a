#include "help/shortcuts.h"

#include "platform/app_identity.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "settings/setups.h"
#include "util/messages.h"
#include "util/paths.h"
#include "util/text.h"

#include <cerrno>
#include <string_view>

namespace {

// The escapes of a desktop entry's string values.
std::string EscapeValue(std::string_view value) {
    std::string escaped;
    for (size_t i = 0; i < value.size(); ++i) {
        switch (value[i]) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case ' ':
            escaped += i == 0 ? "\\s" : " ";
            break;
        default:
            escaped += value[i];
        }
    }
    return escaped;
}

// One argument of the Exec key: always in double quotes, with '"', '`', '$' and '\' escaped by
// a backslash and '%' doubled so that it is not read as a field code.
std::string QuoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

// What the menu button wrote before its entry had the installed entry's name, a second entry
// of the launcher in the menu: a file of exactly that making, which no one has changed since.
bool IsOlderMenuEntry(std::string_view text) {
    constexpr std::string_view head = "[Desktop Entry]\nType=Application\nVersion=1.4\n"
                                      "Name=Zarn Velmire Launcher\n";
    constexpr std::string_view tail = "Terminal=false\nCategories=Game;\n";
    if (!text.starts_with(head) || !text.ends_with(tail) || text.size() < head.size() + tail.size())
        return false;
    std::string_view keys = text.substr(head.size(), text.size() - head.size() - tail.size());
    // In between, in this order: Exec, then Path and Icon when they were written.
    for (const std::string_view key : {"Exec=", "Path=", "Icon="}) {
        if (!keys.starts_with(key)) {
            if (key == "Exec=")
                return false;
            continue;
        }
        keys.remove_prefix(keys.find('\n') + 1); // every line of it ends so
    }
    return keys.empty();
}

bool IsDefaultSetup(const std::string& setup) {
    return setup.empty() || setup == kDefaultSetup;
}

// A character a desktop entry's name (its desktop file ID) may hold.
bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

} // namespace

std::string DesktopEntryText(const DesktopEntry& entry) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.4\n";
    text += "Name=" + EscapeValue(entry.name) + "\n";
    if (!entry.comment.empty())
        text += "Comment=" + EscapeValue(entry.comment) + "\n";
    std::string exec = QuoteExecArgument(entry.program);
    for (const std::string& argument : entry.arguments)
        exec += " " + QuoteExecArgument(argument);
    text += "Exec=" + EscapeValue(exec) + "\n";
    if (!entry.workingDirectory.empty())
        text += "Path=" + EscapeValue(entry.workingDirectory) + "\n";
    if (!entry.icon.empty())
        text += "Icon=" + EscapeValue(entry.icon) + "\n";
    text += "Terminal=false\n";
    if (!entry.windowClass.empty())
        text += "StartupWMClass=" + EscapeValue(entry.windowClass) + "\n";
    text += "Categories=Game;\n";
    return text;
}

std::optional<std::string> GetProgramPath() {
    static std::string programPath;
    if (programPath.empty())
        programPath = platform::ExecutablePath().value_or("");
    if (programPath.empty())
        return std::nullopt;
    return programPath;
}

bool CreateShortcut(const std::optional<std::string>& target, const std::string& linkPath,
                    const std::string& description, int iconIndex, const ShortcutContext& context,
                    platform::Messages& messages) {
    if (!context.shellService) {
        messages.push_back(
            {platform::Translate("Messages", "COM not initialized"), platform::MessageIcon::None});
        return false;
    }
    // A shortcut that starts nothing, or something relative to wherever the desktop happens to
    // be, would be broken: write none.
    if (!target || target->empty() || target->front() != '/') {
        Append(messages,
               SystemErrorMessages(platform::Translate("Messages", "SetPath FAILED"), ENOENT));
        return false;
    }
    if (!IsUtf8(*target)) {
        Append(messages,
               SystemErrorMessages(platform::Translate("Messages", "SetPath FAILED"), EILSEQ));
        return false;
    }

    DesktopEntry entry;
    entry.name = description;
    entry.program = *target;
    if (!IsDefaultSetup(context.setup))
        entry.arguments = {"--setup", context.setup};
    // Shells pair the program's windows with the entry, and its icon, by their class.
    entry.windowClass = platform::App().name;
    // A portable set-up is found by the folder the program starts in; any other start finds
    // the user's own settings wherever it starts. The program's folder is never one to write in.
    if (context.settings.portable) {
        if (IsUtf8(context.settings.path))
            entry.workingDirectory = context.settings.path;
        else
            Append(messages,
                   SystemErrorMessages(
                       platform::Translate("Messages", "SetWorkingDirectory FAILED"), EILSEQ));
    }
    if (iconIndex >= 0) {
        // The program has the one icon, whatever the index.
        if (std::optional<std::string> icon = platform::InstallShortcutIcon(platform::App().icon))
            entry.icon = *icon;
        else
            Append(messages,
                   LastErrorMessages(platform::Translate("Messages", "SetIconLocation FAILED")));
    }

    if (!platform::WriteDesktopEntry(linkPath, DesktopEntryText(entry))) {
        Append(messages,
               LastErrorMessages(platform::Translate("Messages", "IPersistFile->Save FAILED")));
        return false;
    }
    return true;
}

std::string ShortcutName(const std::string& setup) {
    return IsDefaultSetup(setup) ? std::string(kShortcutName)
                                 : std::string(kShortcutName) + " (" + setup + ")";
}

std::string ShortcutFileName(ShortcutPlace place, const std::string& setup) {
    if (place == ShortcutPlace::Desktop)
        return ShortcutName(setup) + ".desktop";
    std::string name = platform::App().desktopId;
    if (!IsDefaultSetup(setup)) {
        name += ".setup-";
        for (const char c : setup)
            name += IsIdCharacter(c) ? std::string(1, c)
                                     : Format("_%02X", static_cast<unsigned char>(c));
    }
    return name + ".desktop";
}

std::string ShortcutQuestion(ShortcutPlace place, const ShortcutContext& context) {
    const std::string name = ShortcutName(context.setup);
    return Filled(place == ShortcutPlace::Desktop
                      ? platform::Translate("Messages", "A shortcut to %1 will be\r\ncreated on "
                                                        "your desktop, do you want to do this ?")
                      : platform::Translate("Messages", "A shortcut to %1 will be added to\r\nthe "
                                                        "Start Menu, do you want to do this ?"),
                  {name});
}

platform::Messages AddShortcut(ShortcutPlace place, const ShortcutContext& context) {
    const bool desktop = place == ShortcutPlace::Desktop;
    std::optional<std::string> folder =
        desktop ? platform::DesktopFolder() : platform::ApplicationsFolder();
    if (!folder)
        return LastErrorMessages(
            platform::Translate("Messages", "SHGetSpecialFolderLocation FAILED"));
    const std::string name = ShortcutName(context.setup);
    const std::string linkPath = JoinPath(*folder, ShortcutFileName(place, context.setup));
    platform::Messages messages;
    if (!CreateShortcut(GetProgramPath(), linkPath, name, 0, context, messages))
        return messages;
    std::string done =
        Filled(desktop ? platform::Translate("Messages",
                                             "A shortcut to %1 was created on your desktop:\r\n%2")
                       : platform::Translate("Messages",
                                             "A shortcut to %1 was added to the Start Menu:\r\n%2"),
               {name, linkPath});
    if (!desktop && IsDefaultSetup(context.setup)) {
        // The one this button made before would show beside it.
        const std::string olderName = std::string(kShortcutName) + ".desktop";
        const std::optional<std::string> older = platform::ReadRegularFile(*folder, olderName);
        const std::string olderPath = JoinPath(*folder, olderName);
        if (older && IsOlderMenuEntry(*older) && platform::DeleteFile(olderPath))
            done += platform::Translate("Messages", "\r\nIt takes the place of the older\r\n") +
                    olderPath;
    }
    messages.push_back({done, platform::MessageIcon::Information});
    return messages;
}
