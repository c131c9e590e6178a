#include "launch/engine_end.h"

#include "launch/launch_plan.h"
#include "platform/translations.h"
#include "platform/ui/readable_text.h"
#include "util/messages.h"
#include "util/text.h"

#include <cctype>
#include <vector>

namespace {

constexpr size_t kReportedLines = 10;
constexpr int kLineCharacters = 160;

// Characters that change how the text around them shows: the C0 and C1 controls (colour codes,
// carriage returns) and the bidirectional marks, embeddings, overrides and isolates, which could
// turn the report round so that it reads as something else.
bool ChangesTheText(char32_t c) {
    return c < 32 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// One line of the engine's output as a message box can show it: none of those characters, tabs
// and the line and paragraph separators as blanks, a very long line cut. Bytes that are not
// UTF-8 are read as the box shows them, as Latin-1 characters, so that none of them becomes a
// control there either.
std::string Shown(const std::string& output) {
    const std::string line = platform::ui::ReadableText(output);
    std::string shown;
    for (size_t i = 0, length; i < line.size(); i += length) {
        length = CharacterLength(line, i);
        const std::string_view character(line.data() + i, length);
        const char32_t c = CodePoint(character);
        if (c == '\t' || c == 0x2028 || c == 0x2029)
            shown += ' ';
        else if (!ChangesTheText(c))
            shown += character;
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
        text = Format(platform::Translate("Messages", "The game was ended by signal %d (%s)"),
                      run.signal, platform::SignalDescription(run.signal).c_str());
    else if (run.exitCode.value_or(0) != 0)
        text = Format(platform::Translate("Messages", "The game ended with exit status %d"),
                      *run.exitCode);
    else
        return std::nullopt;
    const std::vector<std::string> lines = LastLines(run.errorOutput, kReportedLines);
    if (!lines.empty())
        text += "\r\n";
    for (const std::string& line : lines)
        text += "\r\n" + line;
    return text;
}

bool SaysResponseFileMissing(const std::string& errorOutput) {
    size_t start = 0;
    while (start < errorOutput.size()) {
        size_t end = errorOutput.find('\n', start);
        if (end == std::string::npos)
            end = errorOutput.size();
        std::string line = errorOutput.substr(start, end - start);
        for (char& c : line)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (line.find(kResponseFileName) != std::string::npos &&
            (line.find("find") != std::string::npos || line.find("found") != std::string::npos ||
             line.find("no such file") != std::string::npos))
            return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::string> EndReport(const platform::ProgramRun& run, OptionPass pass) {
    std::optional<std::string> report = BadEndReport(run);
    if (pass != OptionPass::ResponseFile || !SaysResponseFileMissing(run.errorOutput))
        return report;
    const std::string hint =
        Format(platform::Translate(
                   "Messages",
                   "The engine could not find its response file @%s: it takes no response file. "
                   "Set it to take its options on the command line (Game Mode..., Engines...)."),
               kResponseFileName);
    return report ? *report + "\r\n\r\n" + hint : hint;
}
