// Shared fixtures: recorded message boxes and a scratch directory made current.
#pragma once

#include "platform/message_box.h"
#include "support/scoped_environment.h"

#include <filesystem>
#include <functional>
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

    // Where the code under test tells its messages instead of showing them: each is kept in
    // `messages` as the box the dialogs would show for it.
    std::function<void(const platform::Message&)> Keep();
};

// What the code under test reports as values, for the dialogs to show.
struct Told {
    platform::Messages messages;
    void Add(const platform::Messages& told);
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

// A home of the test's own under `root`: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into it,
// so that nothing a test does is written into the real home.
class ScratchHome {
  public:
    explicit ScratchHome(const std::filesystem::path& root);

    const std::filesystem::path& path() const { return home_; }
    // The user's folder for game files, as the launcher names it.
    std::filesystem::path dataFolder() const {
        return home_ / ".local/share/zarn-velmire-launcher";
    }

  private:
    std::filesystem::path home_;
    ScopedEnvironment environment_;
};

// `folder` and all below it act as a read-only mount for the object's life, as game data
// installed by the system is: no file can be made there, even as root.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
};

// The names of everything in and below `folder`, relative to it, sorted.
std::vector<std::string> TreeOf(const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace test
