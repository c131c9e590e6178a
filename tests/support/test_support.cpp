/*
 * Implements the shared fixtures, most of which change something process-wide in the constructor
 * and undo it in the destructor: the message box handler, the current directory, the simulated
 * read-only folder. Their lifetimes should therefore nest, as local variables do. The rest are
 * small helpers that collect message texts and read, write or list files.
 */
#include "support/test_support.h"

#include "app/launcher_app.h"
#include "platform/app_identity.h"
#include "platform/system.h"
#include "util/messages.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace test {

namespace {

// The tests run the launcher's code without its start, so they give its identity here.
[[maybe_unused]] const bool kLauncherIdentityGiven = [] {
    platform::SetAppIdentity(LauncherIdentity());
    return true;
}();

} // namespace

MessageRecorder::MessageRecorder() {
    platform::SetMessageBoxHandler([this](const std::string& text, platform::MessageIcon icon,
                                          platform::MessageButtons buttons) {
        messages.push_back({text, icon, buttons});
        // `answer` is read when the box appears, so a test can change it between boxes.
        return buttons == platform::MessageButtons::YesNo ? answer : platform::MessageAnswer::Ok;
    });
}

MessageRecorder::~MessageRecorder() {
    platform::SetMessageBoxHandler({});
}

// The function returned refers to this recorder and must not be called after it is gone.
std::function<void(const platform::Message&)> MessageRecorder::Keep() {
    return [this](const platform::Message& told) {
        messages.push_back({told.text, told.icon, platform::MessageButtons::Ok});
    };
}

std::vector<std::string> MessageRecorder::Texts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages)
        texts.push_back(message.text);
    return texts;
}

void Told::Add(const platform::Messages& told) {
    Append(messages, told);
}

std::vector<std::string> Told::Texts() const {
    std::vector<std::string> texts;
    for (const platform::Message& message : messages)
        texts.push_back(message.text);
    return texts;
}

// The old directory is noted in the initializer list, before the body changes it.
ScratchDir::ScratchDir() : previous_(std::filesystem::current_path()) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("zvl-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
    // Resolves symbolic links in the temporary path, so that path() agrees with what
    // current_path() reports.
    path_ = std::filesystem::canonical(path_);
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The process leaves the folder before it is removed. The error codes are ignored because a
    // destructor must not throw.
    std::filesystem::current_path(previous_, ignored);
    // Tests may take the write permission away; give it back so the tree can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    // The walk enters a subfolder only on the step after visiting it, by when its permissions are
    // back.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

ScratchHome::ScratchHome(const std::filesystem::path& root) : home_(root / "home") {
    environment_.Set("HOME", home_.string());
    environment_.Set("XDG_DATA_HOME", (home_ / ".local/share").string());
    environment_.Set("XDG_CONFIG_HOME", (home_ / ".config").string());
    // Only the home itself is made; the data and config folders below it start out missing, as for
    // a new user.
    std::filesystem::create_directories(home_);
}

ReadOnlyFolder::ReadOnlyFolder(const std::filesystem::path& folder) {
    platform::SimulateReadOnlyFolder(folder.string());
}

ReadOnlyFolder::~ReadOnlyFolder() {
    platform::SimulateReadOnlyFolder(std::nullopt);
}

std::vector<std::string> TreeOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    // Directory iteration has no fixed order, so sorting is what lets a test compare the list with
    // an expected one.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces what the file held; the folder must exist already, as opening a stream does not create
// it.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

} // namespace test
