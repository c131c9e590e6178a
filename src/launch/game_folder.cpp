#include "launch/game_folder.h"

#include "platform/config_folder.h"
#include "platform/message_box.h"
#include "platform/safe_files.h"
#include "platform/system.h"
#include "util/messages.h"
#include "util/paths.h"

#include <cerrno>
#include <cstdint>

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
void ReportFolder(const std::string& text) {
    const int code = errno;
    platform::ShowMessageBox(text + "\r\n" + platform::ErrorText(code),
                             platform::MessageIcon::Warning);
}

// True when the engine runs in the IWAD's folder `iwadDir`: files can be made there, or it is
// missing, which the launch reports.
bool RunsInIwadFolder(const std::string& iwadDir) {
    return platform::CanCreateFilesIn(iwadDir) || errno == ENOENT || errno == ENOTDIR;
}

// Makes `folder`, one of the launcher's own under the user's data folder, when missing, and
// checks that only the user can change what is in it: the engine reads its options and files
// there. False after a message naming the game folder `gameFolder`.
bool UseOwnFolder(const std::string& folder, const std::string& gameFolder) {
    const bool made = platform::MakeOwnFolder(folder);
    const platform::FolderAccess access =
        made ? platform::AccessOf(folder) : platform::FolderAccess::None;
    if (access == platform::FolderAccess::Private)
        return true;
    const char* why = access == platform::FolderAccess::Link          ? "is a symbolic link"
                      : access == platform::FolderAccess::OtherOwner  ? "belongs to another user"
                      : access == platform::FolderAccess::OthersWrite ? "can be written by others"
                                                                      : nullptr;
    if (why == nullptr) {
        if (made)
            errno = ENOTDIR; // something else in the way
        ReportFolder("Couldn't make the game folder " + gameFolder);
        return false;
    }
    platform::ShowMessageBox(Format("Couldn't use the game folder %s\r\n%s %s: someone else could "
                                    "change what the game reads there.",
                                    gameFolder.c_str(),
                                    folder == gameFolder ? "It" : folder.c_str(), why),
                             platform::MessageIcon::Warning);
    return false;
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

std::optional<std::string> IwadFolderOfEngineElsewhere(const std::string& iwadPath) {
    const std::string iwadDir = DirectoryOf(iwadPath);
    if (RunsInIwadFolder(iwadDir))
        return std::nullopt;
    return iwadDir;
}

std::optional<std::string> GameFolder(const std::string& iwadPath) {
    const std::string iwadDir = DirectoryOf(iwadPath);
    if (RunsInIwadFolder(iwadDir))
        return iwadDir;

    const std::string dataHome = platform::DataHome();
    const std::string launcherData = JoinPath(dataHome, kDataFolder);
    std::string folder = JoinPath(launcherData, UserGameFolderName(iwadDir));
    AddTrailingSeparator(folder);
    // The data folder is the user's to place (a link to another disk, say); the launcher's own
    // folders in it are made by the launcher and must be no one else's.
    if (!platform::MakeFolders(dataHome)) {
        ReportFolder("Couldn't make the game folder " + folder);
        return std::nullopt;
    }
    if (!UseOwnFolder(launcherData, folder) || !UseOwnFolder(folder, folder))
        return std::nullopt;
    if (!platform::CanCreateFilesIn(folder)) {
        ReportFolder("Couldn't write in the game folder " + folder);
        return std::nullopt;
    }
    return folder;
}
