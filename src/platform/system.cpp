#include "platform/system.h"

#include "platform/internal/close_keeping_errno.h"
#include "platform/internal/current_umask.h"
#include "platform/internal/temporary_name.h"
#include "platform/internal/write_all.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using internal::CloseKeepingErrno;
using internal::WriteFault;

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}

bool WriteAll(int fd, const std::string& data) {
    return internal::WriteAll(fd, data, Fault());
}

// Reads from `fd` into `text`: as many bytes as it holds, or, with `toTheEnd`, to the end of
// the file whatever its length. A read that leaves `size` bytes in (the file's size as it was
// opened) and room for more has met the end: no read is made only to see it. `text` is left as
// long as what was read; false with errno set when a read fails.
bool ReadInto(int fd, std::string& text, bool toTheEnd, size_t size = SIZE_MAX) {
    size_t have = 0;
    for (;;) {
        if (have == text.size()) {
            if (!toTheEnd)
                break;
            text.resize(std::max<size_t>(text.size() * 2, 1));
        }
        const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        have += static_cast<size_t>(n);
        if (have == size && have < text.size())
            break;
    }
    text.resize(have);
    return true;
}

// A descriptor of the folder `path`, also when the path is longer than the system takes in one
// call: it is then walked in pieces that each fit. -1 with errno set on failure.
int OpenFolder(const std::string& path) {
    constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (path.size() < PATH_MAX)
        return ::open(path.empty() ? "." : path.c_str(), kFlags);
    int folder = ::open(path.front() == '/' ? "/" : ".", kFlags);
    size_t begin = 0;
    while (folder >= 0 && begin < path.size()) {
        size_t end = path.size();
        if (end - begin >= PATH_MAX) {
            end = path.rfind('/', begin + PATH_MAX - 1);
            if (end == std::string::npos || end < begin) {
                CloseKeepingErrno(folder);
                errno = ENAMETOOLONG; // one name longer than any the system allows
                return -1;
            }
        }
        const std::string piece = path.substr(begin, end - begin);
        if (!piece.empty()) {
            const int next = ::openat(folder, piece.c_str(), kFlags);
            CloseKeepingErrno(folder);
            folder = next;
        }
        begin = end + 1;
    }
    return folder;
}

// The file a chain of symbolic links at `path` leads to (`path` itself when it is none);
// false with errno set when the chain cannot be followed.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return errno == EINVAL || errno == ENOENT; // not a link, or nothing there yet
        const std::string next(buffer.data(), static_cast<size_t>(n));
        const size_t slash = target.rfind('/');
        target = next.front() == '/' || slash == std::string::npos
                     ? next
                     : target.substr(0, slash + 1) + next;
    }
    errno = ELOOP;
    return false;
}

std::optional<std::string>& ReadOnlyFolder() {
    static std::optional<std::string> folder;
    return folder;
}

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// True, with errno EROFS, when `path` lies in the folder the test seam makes read-only.
bool SimulatedReadOnly(const std::string& path) {
    const std::optional<std::string>& folder = ReadOnlyFolder();
    if (!folder || WithTrailingSlash(path).compare(0, folder->size(), *folder) != 0)
        return false;
    errno = EROFS;
    return true;
}

} // namespace

std::optional<std::string> CurrentDirectory() {
    // The C library finds paths of any length when it is given no buffer of its own.
    std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
    if (!path)
        return std::nullopt;
    return std::string(path.get());
}

bool SetCurrentDirectory(const std::string& path) {
    if (::chdir(path.c_str()) == 0)
        return true;
    if (errno != ENAMETOOLONG)
        return false;
    const int folder = OpenFolder(path);
    if (folder < 0)
        return false;
    const bool ok = ::fchdir(folder) == 0;
    CloseKeepingErrno(folder);
    return ok;
}

bool MakeFolders(const std::string& path) {
    if (const int folder = OpenFolder(path); folder >= 0) {
        ::close(folder);
        return true; // there already, whatever the length of its path
    }
    if (SimulatedReadOnly(path))
        return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        errno = error.value();
        return false;
    }
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool MakeOwnFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back(); // the name itself, not where a link there leads
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    return errno == ENOENT && !SimulatedReadOnly(path) && ::mkdir(path.c_str(), 0755) == 0;
}

bool IsRegularFile(const std::string& folder, const std::string& name) {
    const int dir = OpenFolder(folder);
    if (dir < 0)
        return false;
    struct stat info;
    const bool regular = ::fstatat(dir, name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode);
    CloseKeepingErrno(dir);
    return regular;
}

bool IsProgramFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> ReadRegularFile(const std::string& folder, const std::string& name,
                                           size_t limit) {
    // A path the system takes whole is used as it is; only a longer one is walked folder by
    // folder.
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    const bool whole = path.size() < PATH_MAX;
    const int dir = whole ? AT_FDCWD : OpenFolder(folder);
    if (dir < 0 && dir != AT_FDCWD)
        return std::nullopt;
    const char* at = whole ? path.c_str() : name.c_str();
    // Looked at before it is opened: opening a device can do something, opening a FIFO waits.
    struct stat info;
    int fd = -1;
    if (::fstatat(dir, at, &info, 0) == 0) {
        if (S_ISREG(info.st_mode))
            fd = ::openat(dir, at, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        else
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    if (!whole)
        CloseKeepingErrno(dir);
    if (fd < 0)
        return std::nullopt;
    std::string content;
    // It may have been swapped since: what was opened must be a regular file too.
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        ok = false;
        errno = EINVAL;
    }
    if (ok && static_cast<uint64_t>(info.st_size) > limit) {
        ok = false;
        errno = EFBIG;
    }
    // Read straight into the text, sized for the whole file and a byte more (to see its end in
    // one read); a file that grows meanwhile is read to its end all the same.
    const size_t size = ok ? static_cast<size_t>(info.st_size) : 0;
    content.resize(ok ? size + 1 : 0);
    ok = ok && ReadInto(fd, content, true, size);
    CloseKeepingErrno(fd);
    if (ok && content.size() > limit) { // it grew while it was read
        ok = false;
        errno = EFBIG;
    }
    if (!ok)
        return std::nullopt;
    return content;
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder) {
    const int path = OpenFolder(folder);
    if (path < 0)
        return std::nullopt;
    // O_PATH cannot be read: the folder itself is opened through it.
    const int fd = ::openat(path, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    CloseKeepingErrno(path);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (dir == nullptr) {
        if (fd >= 0)
            CloseKeepingErrno(fd);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry shown{std::string(name)};
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat info;
            type = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 ? DT_UNKNOWN
                   : S_ISDIR(info.st_mode)                               ? DT_DIR
                   : S_ISREG(info.st_mode)                               ? DT_REG
                                                                         : DT_UNKNOWN;
        }
        shown.folder = type == DT_DIR;
        shown.regular = type == DT_REG;
        entries.push_back(std::move(shown));
        errno = 0;
    }
    const bool failed = errno != 0;
    const int error = errno;
    ::closedir(dir);
    if (failed) {
        errno = error;
        return std::nullopt;
    }
    return entries;
}

std::optional<FileId> IdentifyFile(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileId{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

FolderReader::FolderReader(const std::string& folder) : fd_(OpenFolder(folder)) {}

FolderReader::~FolderReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<FileHead> FolderReader::ReadHead(const FolderEntry& entry, size_t size) const {
    // Only what the listing found a regular file is opened, and what was opened is looked at
    // again: it may have been swapped for a FIFO or a device meanwhile.
    if (!entry.regular) {
        errno = entry.folder ? EISDIR : EINVAL;
        return std::nullopt;
    }
    const int fd = ::openat(fd_, entry.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    FileHead head;
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        ok = false;
        errno = EINVAL;
    }
    head.id = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
    head.bytes.resize(ok ? size : 0);
    ok = ok && ReadInto(fd, head.bytes, false);
    CloseKeepingErrno(fd);
    if (!ok)
        return std::nullopt;
    return head;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

bool FileExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool RemoveEmptyFolder(const std::string& path) {
    return ::rmdir(path.c_str()) == 0;
}

bool RenameFileNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    if (::unlink(from.c_str()) != 0) {
        const int savedErrno = errno;
        ::unlink(to.c_str());
        errno = savedErrno;
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& path, const std::string& content,
                 std::optional<unsigned> mode) {
    std::string target;
    if (!FollowLinks(path, target))
        return false;
    struct stat old;
    const bool replacing = ::lstat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        return false;
    if (replacing && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    std::string temp = internal::TemporaryPattern(target);
    const int fd = ::mkstemps(temp.data(), internal::kTemporaryEndLength);
    if (fd < 0)
        return false;
    // mkstemps makes the file private to the user; give it those asked for, or the old file's
    // permissions, or those a new file gets. Only the first must take: some file systems refuse
    // any change (and a file that keeps mkstemp's stays private).
    mode_t wanted = mode.value_or(0666) & ~internal::CurrentUmask();
    if (!mode && replacing)
        wanted = old.st_mode & 07777;
    const bool modeSet = ::fchmod(fd, wanted) == 0;

    bool ok = (modeSet || !mode) && WriteAll(fd, content) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = savedErrno;
    }
    return ok;
}

void RemoveStaleTemporaries(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = path.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        // What ReplaceFile made is a regular file of the user's with one name; a link, a hard
        // link or another's file named alike is left alone.
        struct stat info;
        if (internal::IsTemporaryOf(entry->d_name, name) &&
            ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == user && info.st_nlink == 1)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

namespace {
int g_folderProbes = 0;
} // namespace

int FolderProbes() {
    return g_folderProbes;
}

bool CanCreateFilesIn(const std::string& dir) {
    ++g_folderProbes;
    struct stat info;
    if (::stat(dir.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (SimulatedReadOnly(dir))
        return false;
    // Asked of the system rather than found by making a file: the check for the user who runs
    // the launcher counts ACLs, and a read-only mount refuses even root (EROFS).
    return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void SimulateReadOnlyFolder(std::optional<std::string> folder) {
    if (folder)
        folder = WithTrailingSlash(*folder);
    ReadOnlyFolder() = std::move(folder);
}

void FailWritesAfter(std::optional<size_t> afterBytes, int error) {
    Fault() = WriteFault{afterBytes, error};
}

} // namespace platform
