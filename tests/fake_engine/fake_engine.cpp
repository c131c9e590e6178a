// Stands in for the game engine in tests. It appends to the log named by FAKE_ENGINE_LOG one
// record per line, "key<TAB>value" with backslash escapes (\\, \n, \r, \t):
//   run      (empty)    a run begins
//   arg      text       each argv entry, argv[0] first
//   cwd      path       the current directory
//   response name      the response file named by the "@name" argument
//   line     text       each line of that file, without its line feed
//   argument text       each argument those lines give, read the engine's way
//   missing  name      the response file could not be opened
//   recorded name      the demo file written for "-record NAME"
//   ended    (empty)    it ran to its end: slept, wrote its error output
// It sleeps FAKE_ENGINE_SLEEP seconds (a fraction allowed), if set, then runs on until the file
// FAKE_ENGINE_UNTIL exists, if set (a test ends the game when it is ready), and writes
// FAKE_ENGINE_STDERR, if set, to its error output. Then it exits with FAKE_ENGINE_EXIT (default 0),
// or kills itself with FAKE_ENGINE_SIGNAL.
#include "support/engine_arguments.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

int Number(const std::string& text, int fallback) {
    const size_t digits = text.find_first_of("0123456789");
    return digits == std::string::npos ? fallback : std::atoi(text.c_str() + digits);
}

// A versioned demo (version 1.9) for the options given, with a few tics and the end marker.
std::string Recording(const std::vector<std::string>& words) {
    std::string demo(13, '\0');
    demo[0] = static_cast<char>(109);
    demo[1] = 2; // skill 3 unless told otherwise
    demo[2] = 1;
    demo[3] = 1;
    demo[9] = 1; // player 1 takes part
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::string next = i + 1 < words.size() ? words[i + 1] : "";
        if (word == "-skill")
            demo[1] = static_cast<char>(Number(next, 3) - 1);
        else if (word == "+map")
            demo[3] = static_cast<char>(Number(next, 1));
        else if (word == "+respawnmonsters")
            demo[5] = 1;
        else if (word == "+fastmonsters")
            demo[6] = 1;
        else if (word == "-nomonsters")
            demo[7] = 1;
    }
    for (int tic = 0; tic < 64; ++tic)
        demo += static_cast<char>('a' + tic % 26);
    demo += static_cast<char>(0x80);
    return demo;
}

} // namespace

int main(int argc, char** argv) {
    const char* logPath = std::getenv("FAKE_ENGINE_LOG");
    std::ofstream log(logPath != nullptr ? logPath : "fake_engine.log", std::ios::app);
    auto record = [&log](const char* key, const std::string& value) {
        log << key << '\t' << Escaped(value) << '\n';
    };
    record("run", "");
    for (int i = 0; i < argc; ++i)
        record("arg", argv[i]);
    record("cwd", std::filesystem::current_path().string());

    std::vector<std::string> lines;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '@')
            continue;
        const std::string name = argv[i] + 1;
        std::ifstream response(name, std::ios::binary);
        if (!response) {
            record("missing", name);
            continue;
        }
        record("response", name);
        for (std::string line; std::getline(response, line);) {
            record("line", line);
            lines.push_back(line);
        }
    }

    const std::vector<std::string> words = test::EngineArguments(lines);
    for (const std::string& word : words)
        record("argument", word);
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] != "-record")
            continue;
        const std::string name = words[i + 1] + ".lmp";
        std::ofstream(name, std::ios::binary) << Recording(words);
        record("recorded", name);
    }
    log.flush();

    if (const char* seconds = std::getenv("FAKE_ENGINE_SLEEP"))
        std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(seconds)));
    if (const char* until = std::getenv("FAKE_ENGINE_UNTIL"))
        while (!std::filesystem::exists(until))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (const char* text = std::getenv("FAKE_ENGINE_STDERR")) {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
    record("ended", "");
    log.close();

    if (const char* name = std::getenv("FAKE_ENGINE_SIGNAL")) {
        // The default action, whatever a sanitizer runtime may have installed.
        const int signal = std::atoi(name);
        const rlimit noCore = {0, 0}; // a crash for the test, not a core file in its folder
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    const char* code = std::getenv("FAKE_ENGINE_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
