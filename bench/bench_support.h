// Shared by the benchmarks: a scratch folder, sparse demo files and message boxes that end the run.
#pragma once

#include "platform/message_box.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace bench {

// A fresh folder in the temporary directory, removed with all it holds at the end.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A demo of `size` bytes: a version 1.9 header (skill 3, map 7, one player), then nothing
// written, so that a large one is sparse.
inline void WriteSparseDemo(const std::filesystem::path& path, uintmax_t size) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const char header[42] = {109, 2, 1, 7, 0, 0, 0, 0, 0, 1};
        out.write(header, sizeof header);
    }
    std::filesystem::resize_file(path, size);
}

// Every operation measured must succeed: a message box ends the run with its text.
inline void AbortOnMessageBox() {
    platform::SetMessageBoxHandler(
        [](const std::string& text, platform::MessageIcon, platform::MessageButtons) {
            std::fprintf(stderr, "message box: %s\n", text.c_str());
            std::abort();
            return platform::MessageAnswer::Ok;
        });
}

} // namespace bench
