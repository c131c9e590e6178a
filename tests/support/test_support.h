// Shared fixtures: recorded message boxes and a scratch directory made current.
#pragma once

#include "platform/message_box.h"

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct Message {
    std::string text;
    platform::MessageIcon icon;
    platform::MessageButtons buttons;
    bool operator==(const Message&) const = default;
};

// Records every message box instead of showing it; answers Yes/No boxes with `answer`.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<Message> messages;
    platform::MessageAnswer answer = platform::MessageAnswer::No;

    std::vector<std::string> Texts() const;
};

// A fresh directory, made current for the test's life; the old current directory comes back.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory with a trailing '/', as the launcher's path functions give it.
    std::string dir() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace test
