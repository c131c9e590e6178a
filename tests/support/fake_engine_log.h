// Reading the log the fake engine writes: one entry per run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct EngineRun {
    std::vector<std::string> argv;
    std::string cwd;
    std::string response;               // the file named by the "@" argument, when it could be read
    std::vector<std::string> lines;     // its lines, without their line feeds
    std::vector<std::string> arguments; // the arguments in them, read the engine's way
    std::vector<std::string> missing;   // "@" files that could not be opened
    std::vector<std::string> recorded;  // demo files written
    bool ended = false;                 // it ran to its end, not killed on the way
};

// The runs in the log at `path`, oldest first; none when there is no log.
std::vector<EngineRun> ReadEngineLog(const std::filesystem::path& path);

// Points the fake engine at the log `path` (FAKE_ENGINE_LOG) for this object's life; at its end
// the log and whatever else a test asked of the engine (FAKE_ENGINE_EXIT, FAKE_ENGINE_SIGNAL,
// FAKE_ENGINE_SLEEP, FAKE_ENGINE_STDERR, FAKE_ENGINE_UNTIL) are unset, so that no later test
// inherits them.
class FakeEngineLog {
  public:
    explicit FakeEngineLog(std::filesystem::path path);
    ~FakeEngineLog();
    FakeEngineLog(const FakeEngineLog&) = delete;
    FakeEngineLog& operator=(const FakeEngineLog&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::vector<EngineRun> Runs() const { return ReadEngineLog(path_); }

  private:
    std::filesystem::path path_;
};

} // namespace test
