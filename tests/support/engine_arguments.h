// How the engine reads its response file, for the fake engine and the tests: line by line, a
// double-quoted run is part of one argument (its quotes dropped, and it ends with its line), the
// rest is split at blanks. There is no escape for a double quote.
#pragma once

#include <string>
#include <vector>

namespace test {

inline std::vector<std::string> EngineArguments(const std::vector<std::string>& lines) {
    std::vector<std::string> arguments;
    for (const std::string& line : lines) {
        std::string argument;
        bool quoted = false, inArgument = false;
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
                inArgument = true;
            } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
                if (inArgument)
                    arguments.push_back(argument);
                argument.clear();
                inArgument = false;
            } else {
                argument += c;
                inArgument = true;
            }
        }
        if (inArgument)
            arguments.push_back(argument);
    }
    return arguments;
}

// The arguments of a whole response file's text.
inline std::vector<std::string> EngineArguments(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return EngineArguments(lines);
}

} // namespace test
