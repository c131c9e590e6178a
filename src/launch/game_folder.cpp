#include "launch/game_folder.h"

#include "platform/config_folder.h"
#include "platform/safe_files.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/paths.h"

#include <cerrno>
#include <cstdint>
#include <utility>

namespace {

constexpr const char* kDataFolder = "zarn-velmire-launcher";
// Bytes of the readable part: a file name holds at most 255, the check code takes 9 more.
constexpr size_t kReadableLimit = 200;

// FNV-1a: the same code from run to run and from build to build.
uint32_t CheckCode(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// `text` with the system's reason for the failure that has just happened.
std::string WithReason(const std::string& text) {
    const int code = errno;
    return text + "\r\n" + platform::ErrorText(code);
}

// True when the engine runs in the IWAD's folder `iwadDir`: files can be made there, or it is
// missing, which the launch reports.
bool RunsInIwadFolder(const std::string& iwadDir) {
    return platform::CanCreateFilesIn(iwadDir) || errno == ENOENT || errno == ENOTDIR;
}

// Makes `folder`, one of the launcher's own under the user's data folder, when missing, and
// checks that only the user can change what is in it: the engine reads its options and files
// there. The message naming the game folder `gameFolder` when it cannot be used.
std::optional<std::string> UseOwnFolder(const std::string& folder, const std::string& gameFolder) {
    const bool made = platform::MakeOwnFolder(folder);
    const platform::FolderAccess access =
        made ? platform::AccessOf(folder) : platform::FolderAccess::None;
    if (access == platform::FolderAccess::Private)
        return std::nullopt;
    const char* why = access == platform::FolderAccess::Link
                          ? platform::Translate("Messages", "is a symbolic link")
                      : access == platform::FolderAccess::OtherOwner
                          ? platform::Translate("Messages", "belongs to another user")
                      : access == platform::FolderAccess::OthersWrite
                          ? platform::Translate("Messages", "can be written by others")
                          : nullptr;
    if (why == nullptr) {
        if (made)
            errno = ENOTDIR; // something else in the way
        return WithReason(platform::Translate("Messages", "Couldn't make the game folder ") +
                          gameFolder);
    }
    return Format(
        platform::Translate(
            "Messages",
            "Couldn't use the game folder %s\r\n%s %s: someone else could change what the "
            "game reads there."),
        gameFolder.c_str(),
        folder == gameFolder ? platform::Translate("Messages", "It") : folder.c_str(), why);
}

// Makes the user's game folder `folder` under `dataHome` and checks it; the message when it
// cannot be used.
std::optional<std::string> MakeUserGameFolder(const std::string& dataHome,
                                              const std::string& folder) {
    // The data folder is the user's to place (a link to another disk, say); the launcher's own
    // folders in it are made by the launcher and must be no one else's.
    if (!platform::MakeFolders(dataHome))
        return WithReason(platform::Translate("Messages", "Couldn't make the game folder ") +
                          folder);
    if (std::optional<std::string> problem = UseOwnFolder(JoinPath(dataHome, kDataFolder), folder))
        return problem;
    if (std::optional<std::string> problem = UseOwnFolder(folder, folder))
        return problem;
    if (!platform::CanCreateFilesIn(folder))
        return WithReason(platform::Translate("Messages", "Couldn't write in the game folder ") +
                          folder);
    return std::nullopt;
}

} // namespace

std::string UserGameFolderName(const std::string& iwadDir) {
    std::string readable;
    bool separator = false; // a '/' between two folder names
    for (const char c : iwadDir) {
        if (c == '/') {
            separator = !readable.empty();
            continue;
        }
        if (separator)
            readable += '-';
        separator = false;
        readable += c;
    }
    if (readable.size() > kReadableLimit) {
        // Keep the end, which names the game; start at a whole folder name's character.
        size_t cut = readable.size() - kReadableLimit;
        while (cut < readable.size() &&
               ((static_cast<unsigned char>(readable[cut]) & 0xC0) == 0x80 || readable[cut] == '-'))
            ++cut;
        readable.erase(0, cut);
    }
    if (readable.empty())
        readable = "root";
    return Format("%s-%08x", readable.c_str(), static_cast<unsigned>(CheckCode(iwadDir)));
}

GameFolderFacts FindGameFolder(const std::string& iwadPath, bool make) {
    const std::string iwadDir = DirectoryOf(iwadPath);
    if (RunsInIwadFolder(iwadDir))
        return {iwadDir, true, std::nullopt};
    const std::string dataHome = platform::DataHome();
    std::string folder = JoinPath(JoinPath(dataHome, kDataFolder), UserGameFolderName(iwadDir));
    AddTrailingSeparator(folder);
    std::optional<std::string> problem = make ? MakeUserGameFolder(dataHome, folder) : std::nullopt;
    return {std::move(folder), false, std::move(problem)};
}
