/*
 * Turns the arguments after the program's name into either a CommandLine to start with or a
 * CommandLineExit holding the text to print and the exit code. ParseCommandLine walks the
 * arguments once from left to right, tries the launcher's own options first, then the toolkit's
 * through IsToolkitOption, and refuses whatever is left. Toolkit options are only checked and
 * stepped over, not stored, so the toolkit has to get them from the original arguments. The first
 * argument that asks for help or the version, or is wrong, ends the walk, and later ones are not
 * looked at.
 */
#include "app/command_line.h"

#include "settings/setups.h"
#include "util/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* kProgram = ZVL_PROGRAM;

// The toolkit's options that take a value, and those that take none, without their dash.
constexpr std::array<std::string_view, 15> kToolkitValueOptions = {"platform",
                                                                   "platformpluginpath",
                                                                   "platformtheme",
                                                                   "plugin",
                                                                   "qwindowgeometry",
                                                                   "qwindowicon",
                                                                   "qwindowtitle",
                                                                   "session",
                                                                   "display",
                                                                   "geometry",
                                                                   "name",
                                                                   "title",
                                                                   "visual",
                                                                   "style",
                                                                   "stylesheet"};
// An option belongs in the table that fits it: one with a value listed here would leave that value
// behind, to be refused as an unexpected argument.
constexpr std::array<std::string_view, 6> kToolkitFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};

std::string HelpText() {
    return std::string("Usage: ") + kProgram +
           " [--setup NAME] [--play]\n"
           "Sets up and starts the Zarn Velmire game engine.\n"
           "\n"
           "  --setup NAME  start with the set-up NAME (\"Default\": the settings folder's own\n"
           "                launcher.cfg); without it, with the set-up used last\n"
           "  --play        start the set-up's game at once; the launcher ends with the game\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "The standard options of the Qt toolkit, such as -display DISPLAY, are accepted.\n";
}

CommandLineExit Refuse(const std::string& reason) {
    return {"", std::string(kProgram) + ": " + reason + "\n", 2};
}

// A toolkit option "-name", "--name" or "-name=value": its name without dashes and value.
bool IsToolkitOption(std::string_view arg, bool& takesValue, bool& valueGiven) {
    // Both outputs stay unset on this path, so a caller may read them only after a true result.
    if (!arg.starts_with('-'))
        return false;
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    // Without '=' this is npos, and the name below is the whole rest: -display gives display,
    // while --style=x gives style with valueGiven true.
    const size_t equals = arg.find('=');
    valueGiven = equals != std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    takesValue = std::ranges::find(kToolkitValueOptions, name) != kToolkitValueOptions.end();
    return takesValue || std::ranges::find(kToolkitFlags, name) != kToolkitFlags.end();
}

} // namespace

std::variant<CommandLine, CommandLineExit> ParseCommandLine(std::span<const std::string> args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h")
            return CommandLineExit{HelpText(), "", 0};
        if (arg == "--version")
            return CommandLineExit{std::string(kProgram) + " " + ZVL_VERSION + "\n", "", 0};
        if (arg == "--play") {
            line.play = true;
        } else if (arg == "--setup" || arg.starts_with("--setup=")) {
            std::string name;
            if (arg != "--setup") {
                // Skips the 8 characters of "--setup="; with nothing after them the name is empty,
                // and SetupNameProblem judges it.
                name = arg.substr(8);
            } else if (i + 1 < args.size()) {
                // Steps over the value so that the loop does not read it as an option; the next
                // argument is the name even if it starts with a dash.
                name = args[++i];
            } else {
                return Refuse("--setup needs the name of a set-up (see --help)");
            }
            if (const std::optional<std::string> problem = SetupNameProblem(name))
                return Refuse("--setup: " + *problem);
            line.setup = name;
        } else if (bool takesValue, valueGiven; IsToolkitOption(arg, takesValue, valueGiven)) {
            // Only a value in an argument of its own moves i: for -display :0 it lands on :0 and
            // the loop goes on after it, while -display as the last argument makes i equal
            // args.size() and is refused.
            if (takesValue && !valueGiven && ++i == args.size())
                return Refuse(OnOneLine(arg) + " needs a value (see --help)");
        } else if (arg.starts_with('-')) {
            return Refuse("unknown option " + OnOneLine(arg) + " (see --help)");
        } else {
            return Refuse("unexpected argument " + OnOneLine(arg) + " (see --help)");
        }
    }
    return line;
}
