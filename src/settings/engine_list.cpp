/*
 * Reads and writes the list of engines as a key file, and answers lookups in it. ParseEngineList
 * cuts the text into lines, gathers them into a group until the next header, and lets Close decide
 * whether the group is an engine or is kept as plain lines. FormatEngineList goes the other way,
 * and its escapes must match what Unescaped undoes. LoadEngineList and SaveEngineList put these
 * two behind the file; the lookups work on a list in memory.
 */
#include "settings/engine_list.h"

#include "platform/system.h"
#include "util/paths.h"
#include "util/text.h"

#include <algorithm>
#include <cerrno>

namespace {

constexpr const char* kCommandLineKey = "command-line";
constexpr const char* kResponseFileKey = "response-file";

bool IsBlankByte(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back()))
        text.remove_suffix(1);
    return text;
}

// The escapes of a key file: \s a blank, \n \t \r, \\ a backslash; any other backslash is kept.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[i + 1]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            // Only the backslash is written and i does not skip the next character, which the loop
            // then handles itself: "\g" stays "\g".
            out += text[i];
            continue;
        }
        ++i;
    }
    return out;
}

// A text as Unescaped reads it back, on one line. A leading or trailing blank is escaped, as the
// reader trims blanks around a value.
std::string Escaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Without the doubling, a program "C:\new" would be read back with a line feed in it. A
        // NUL is dropped further down, since ParseEngineList leaves out a line that holds one.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == ' ' && (i == 0 || i + 1 == text.size()))
            out += "\\s";
        else if (c != '\0')
            out += c;
    }
    return out;
}

// The views point into `text`, which must outlive them. A final line feed adds no empty line:
// "a\nb" and "a\nb\n" both give two lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

// A line as it is kept: a carriage return inside it is a blank, as the file's writer makes it.
std::string Kept(std::string_view line) {
    return OnOneLine(std::string(line));
}

// One group as it is read: the engine it names, and whether it named a program.
struct Group {
    Engine engine;
    std::vector<std::string> lines; // all of it, header first, for a group that is no engine
    // Set by a program key even when its value is empty.
    bool hasProgram = false;
};

void AddKey(Group& group, std::string_view line) {
    // The first '=' divides the line, so a value may hold more of them: "program=/a=b" names
    // "/a=b". A line without one gets an empty key and ends up in otherLines.
    const size_t equals = line.find('=');
    const std::string_view key =
        equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
    // Trimmed before unescaping; the other way round, a blank written as "\s" at either end would
    // be lost.
    const std::string value = equals == std::string_view::npos
                                  ? std::string()
                                  : Unescaped(Trimmed(line.substr(equals + 1)));
    Engine& engine = group.engine;
    // When program is given twice, the last one counts.
    if (key == "program") {
        engine.program = value;
        group.hasProgram = true;
    } else if (key == "options" && !value.empty()) {
        engine.options = value;
    } else if (key == "pass" && value == kCommandLineKey) {
        engine.pass = OptionPass::CommandLine;
    } else if (key == "pass" && value == kResponseFileKey) {
        engine.pass = OptionPass::ResponseFile;
    } else {
        // Unknown, or a value this launcher does not know: kept for the program that wrote it.
        engine.otherLines.emplace_back(line);
    }
}

// Does nothing when no group is open, as at the first header. The reset leaves the optional empty,
// so a group is never added twice.
void Close(std::optional<Group>& group, EngineList& list) {
    if (!group)
        return;
    if (group->hasProgram) {
        list.engines.push_back(std::move(group->engine));
    } else {
        list.otherGroups.insert(list.otherGroups.end(), group->lines.begin(), group->lines.end());
    }
    group.reset();
}

} // namespace

EngineList ParseEngineList(std::string_view fileText) {
    EngineList list;
    std::optional<Group> group;
    for (const std::string_view raw : Lines(fileText)) {
        if (raw.find('\0') != std::string_view::npos)
            continue;
        // Owns the text that `line` and `trimmed` view, so it has to live to the end of the loop
        // body.
        const std::string kept = Kept(raw);
        const std::string_view line = kept;
        // Blank lines are not stored; FormatEngineList puts in its own. This also makes front()
        // below valid.
        if (Trimmed(line).empty())
            continue;
        const std::string_view trimmed = Trimmed(line);
        // The last ']' closes the header, so a name may contain one: "[a]b]" names "a]b". Text
        // after it is ignored for an engine.
        const size_t close = trimmed.rfind(']');
        if (trimmed.front() == '[' && close != std::string_view::npos) {
            Close(group, list);
            group.emplace();
            group->engine.name = Unescaped(trimmed.substr(1, close - 1));
            group->lines.emplace_back(line);
            continue;
        }
        if (!group) {
            list.preamble.emplace_back(line);
            continue;
        }
        group->lines.emplace_back(line);
        AddKey(*group, line);
    }
    // No header follows the last group, so it is closed here.
    Close(group, list);
    return list;
}

// The preamble has to come first, since any line after a header is read as part of that group.
// Engines go before the other groups, so a file that mixed them is reordered.
std::string FormatEngineList(const EngineList& list) {
    std::string text;
    for (const std::string& line : list.preamble)
        text += line + '\n';
    for (const Engine& engine : list.engines) {
        if (!text.empty())
            text += '\n';
        text += '[' + Escaped(engine.name) + "]\n";
        text += "program=" + Escaped(engine.program) + '\n';
        text += "options=" + Escaped(engine.options) + '\n';
        text += std::string("pass=") + PassKey(engine.pass) + '\n';
        // These may repeat a key written above, such as a pass value AddKey did not know. Read
        // again, such a line lands in otherLines once more and leaves the pass unchanged.
        for (const std::string& line : engine.otherLines)
            text += OnOneLine(line) + '\n';
    }
    for (const std::string& line : list.otherGroups) {
        if (!text.empty() && line.starts_with('['))
            text += '\n';
        text += OnOneLine(line) + '\n';
    }
    return text;
}

EngineList LoadEngineList(const std::string& folder) {
    const std::optional<std::string> text =
        platform::ReadRegularFile(folder, kEngineListFileName, kEngineListLimit);
    return text ? ParseEngineList(*text) : EngineList();
}

bool SaveEngineList(const std::string& folder, const EngineList& list) {
    // An empty folder means the current directory, which needs no making.
    if (!folder.empty() && !platform::MakeFolders(folder))
        return false;
    return platform::ReplaceFile(JoinPath(folder.empty() ? "." : folder, kEngineListFileName),
                                 FormatEngineList(list));
}

// The pointer leads into list.engines and is no longer valid once that vector reallocates or the
// engine is erased.
const Engine* FindEngineByProgram(const EngineList& list, const std::string& program) {
    const auto found = std::find_if(list.engines.begin(), list.engines.end(),
                                    [&](const Engine& e) { return e.program == program; });
    return found == list.engines.end() ? nullptr : &*found;
}

// Returns a copy, so changing it does not change the list.
Engine EngineOfProgram(const EngineList& list, const std::string& program) {
    if (const Engine* engine = FindEngineByProgram(list, program))
        return *engine;
    Engine engine;
    engine.program = program;
    engine.name = FileNameOf(program, true);
    return engine;
}

bool IsFreeEngineName(const EngineList& list, const std::string& name, const Engine* except) {
    if (Trimmed(name).empty())
        return false;
    // `except` is compared by address: it must point at the element in `list`, as a copy of that
    // engine would count as another holder of the name. With null, every engine is compared.
    return std::none_of(list.engines.begin(), list.engines.end(),
                        [&](const Engine& e) { return &e != except && e.name == name; });
}

const char* PassKey(OptionPass pass) {
    return pass == OptionPass::CommandLine ? kCommandLineKey : kResponseFileKey;
}
