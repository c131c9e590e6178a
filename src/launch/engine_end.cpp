#include "launch/engine_end.h"

#include "util/messages.h"
#include "util/text.h"

#include <vector>

namespace {

constexpr size_t kReportedLines = 10;
constexpr int kLineCharacters = 160;

// One line of the engine's output as a message box can show it: no control characters (colour
// codes, carriage returns), tabs as blanks, a very long line cut.
std::string Shown(const std::string& line) {
    std::string shown;
    for (const char c : line) {
        if (c == '\t')
            shown += ' ';
        else if (static_cast<unsigned char>(c) >= 32 && c != 127)
            shown += c;
    }
    while (!shown.empty() && shown.back() == ' ')
        shown.pop_back();
    if (CharacterCount(shown) > static_cast<size_t>(kLineCharacters))
        shown = FirstCharacters(shown, kLineCharacters) + "...";
    return shown;
}

// The last `count` lines of `text` that show anything.
std::vector<std::string> LastLines(const std::string& text, size_t count) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = Shown(text.substr(start, end - start));
        if (!line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.size() > count)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

} // namespace

std::optional<std::string> BadEndReport(const platform::ProgramRun& run) {
    std::string text;
    if (run.signal != 0)
        text = Format("The game was ended by signal %d (%s)", run.signal,
                      platform::SignalDescription(run.signal).c_str());
    else if (run.exitCode.value_or(0) != 0)
        text = Format("The game ended with exit status %d", *run.exitCode);
    else
        return std::nullopt;
    const std::vector<std::string> lines = LastLines(run.errorOutput, kReportedLines);
    if (!lines.empty())
        text += "\r\n";
    for (const std::string& line : lines)
        text += "\r\n" + line;
    return text;
}
