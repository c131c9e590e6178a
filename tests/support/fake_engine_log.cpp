/*
 * Turns the fake engine's log back into one EngineRun per run and manages the environment
 * variables that steer the engine. The log is read afresh at each call, so runs appended since the
 * last one show up.
 */
#include "support/fake_engine_log.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace test {

namespace {

std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Stepping over both characters at once keeps an escaped backslash from joining what
        // follows: two backslashes and an 'n' give a backslash and an 'n', not a line feed.
        const char c = text[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

} // namespace

std::vector<EngineRun> ReadEngineLog(const std::filesystem::path& path) {
    std::vector<EngineRun> runs;
    std::ifstream log(path, std::ios::binary);
    for (std::string entry; std::getline(log, entry);) {
        const size_t tab = entry.find('\t');
        const std::string key = entry.substr(0, tab);
        // The first tab is the separator, since tabs within a value are escaped. Without a tab the
        // whole entry is the key.
        const std::string value = tab == std::string::npos ? "" : Unescaped(entry.substr(tab + 1));
        if (key == "run") {
            runs.emplace_back();
            continue;
        }
        // Entries ahead of the first "run" belong to no run and are dropped.
        if (runs.empty())
            continue;
        EngineRun& run = runs.back();
        if (key == "arg")
            run.argv.push_back(value);
        else if (key == "cwd")
            run.cwd = value;
        else if (key == "response")
            run.response = value;
        else if (key == "line")
            run.lines.push_back(value);
        else if (key == "argument")
            run.arguments.push_back(value);
        else if (key == "missing")
            run.missing.push_back(value);
        else if (key == "recorded")
            run.recorded.push_back(value);
        else if (key == "ended")
            run.ended = true;
    }
    return runs;
}

FakeEngineLog::FakeEngineLog(std::filesystem::path path) : path_(std::move(path)) {
    setenv("FAKE_ENGINE_LOG", path_.c_str(), 1);
}

FakeEngineLog::~FakeEngineLog() {
    unsetenv("FAKE_ENGINE_LOG");
    unsetenv("FAKE_ENGINE_EXIT");
    unsetenv("FAKE_ENGINE_SIGNAL");
    unsetenv("FAKE_ENGINE_SLEEP");
    unsetenv("FAKE_ENGINE_STDERR");
    unsetenv("FAKE_ENGINE_UNTIL");
}

} // namespace test
