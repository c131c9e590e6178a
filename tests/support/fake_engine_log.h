// Reading the log the fake engine writes: one entry per run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct EngineRun {
    std::vector<std::string> argv;
    std::string cwd;
    std::string response;              // the file named by the "@" argument, when it could be read
    std::vector<std::string> lines;    // its lines, without their line feeds
    std::vector<std::string> missing;  // "@" files that could not be opened
    std::vector<std::string> recorded; // demo files written
};

// The runs in the log at `path`, oldest first; none when there is no log.
std::vector<EngineRun> ReadEngineLog(const std::filesystem::path& path);

} // namespace test
