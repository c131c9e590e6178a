#include "platform/safe_files.h"

#include "platform/internal/current_umask.h"
#include "platform/internal/temporary_name.h"
#include "platform/internal/write_all.h"
#include "platform/translations.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using internal::WriteFault;

WriteFault& Fault() {
    static WriteFault fault;
    return fault;
}

bool WriteAll(int fd, const std::string& data) {
    return internal::WriteAll(fd, data, Fault());
}

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISLNK(mode))
        return FileKind::Link;
    return FileKind::Other;
}

FileOutcome Failed(FileOutcome::Status status) {
    const int code = errno;
    FileOutcome outcome{status, std::strerror(code)};
    errno = code;
    return outcome;
}

// What is at the name instead of a regular file, for the user.
FileOutcome Refused(mode_t mode) {
    const char* why =
        S_ISLNK(mode)    ? Translate("Messages", "It is a symbolic link, not a regular file.")
        : S_ISFIFO(mode) ? Translate("Messages", "It is a FIFO, not a regular file.")
        : S_ISCHR(mode) || S_ISBLK(mode)
            ? Translate("Messages", "It is a device, not a regular file.")
        : S_ISSOCK(mode) ? Translate("Messages", "It is a socket, not a regular file.")
                         : Translate("Messages", "It is something else, not a regular file.");
    errno = 0;
    return {FileOutcome::kRefused, why};
}

bool IsRefused(mode_t mode) {
    return !S_ISREG(mode) && !S_ISDIR(mode);
}

// Opens `path` with `flags` unless something other than a regular file or a directory is
// there (a directory is left for open to refuse with its own error). The name is looked at
// first so that a device is never opened; the open itself follows no link and does not wait,
// and what it opened is checked again, so nothing swapped in between gets through.
FileOutcome OpenRegular(const std::string& path, int flags, int& fd) {
    fd = -1;
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && IsRefused(info.st_mode))
        return Refused(info.st_mode);
    fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A link or a FIFO put there since the look.
        if ((errno == ELOOP || errno == ENXIO) && ::lstat(path.c_str(), &info) == 0 &&
            IsRefused(info.st_mode))
            return Refused(info.st_mode);
        return Failed(FileOutcome::kNotOpened);
    }
    if (::fstat(fd, &info) != 0) {
        const FileOutcome failed = Failed(FileOutcome::kNotOpened);
        ::close(fd);
        fd = -1;
        return failed;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return Refused(info.st_mode);
    }
    // Regular files never block; later reads and writes need not know the flag.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {};
}

} // namespace

FileKind KindOf(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? KindOfMode(info.st_mode) : FileKind::None;
}

FolderAccess AccessOf(std::string path) {
    // A name ending in '/' is looked up through a link; the name itself is wanted.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return FolderAccess::None;
    if (S_ISLNK(info.st_mode))
        return FolderAccess::Link;
    if (!S_ISDIR(info.st_mode))
        return FolderAccess::NotFolder;
    if (info.st_uid != ::geteuid())
        return FolderAccess::OtherOwner;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return FolderAccess::OthersWrite;
    return FolderAccess::Private;
}

FileOutcome WriteWholeFile(const std::string& path, const std::string& content) {
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && IsRefused(info.st_mode))
        return Refused(info.st_mode);
    // A fresh file no one else can have opened or linked, renamed over the name: whatever was
    // there (another user's file, a hard link's other name) is replaced, never written into.
    std::string temp = internal::TemporaryPattern(path);
    const int fd = ::mkstemps(temp.data(), internal::kTemporaryEndLength);
    if (fd < 0)
        return Failed(FileOutcome::kNotOpened);
    // What a new file gets; one kept private does as well.
    ::fchmod(fd, 0666 & ~internal::CurrentUmask());
    FileOutcome outcome;
    if (!WriteAll(fd, content)) {
        outcome = Failed(FileOutcome::kNotWritten);
        ::close(fd);
    } else if (::close(fd) != 0) {
        outcome = Failed(FileOutcome::kNotWritten);
    } else if (::rename(temp.c_str(), path.c_str()) != 0) {
        outcome = Failed(FileOutcome::kNotOpened); // a folder at the name, say
    }
    if (!outcome) {
        const int code = errno;
        ::unlink(temp.c_str());
        errno = code;
    }
    return outcome;
}

UpdateFile::~UpdateFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileOutcome UpdateFile::Open(const std::string& path) {
    if (fd_ >= 0)
        ::close(fd_);
    return OpenRegular(path, O_RDWR, fd_);
}

std::optional<int64_t> UpdateFile::Size() const {
    struct stat info;
    if (::fstat(fd_, &info) != 0)
        return std::nullopt;
    return static_cast<int64_t>(info.st_size);
}

bool UpdateFile::ReadAt(int64_t offset, char* into, size_t count) const {
    for (size_t done = 0; done < count;) {
        const ssize_t n = ::pread(fd_, into + done, count - done,
                                  static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // the file ends before the bytes asked for
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool UpdateFile::Truncate(int64_t size) {
    return ::ftruncate(fd_, size) == 0;
}

bool UpdateFile::Append(const std::string& data) {
    return ::lseek(fd_, 0, SEEK_END) >= 0 && WriteAll(fd_, data);
}

bool UpdateFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

void FailFileWritesAfter(std::optional<size_t> afterBytes, int error) {
    Fault() = WriteFault{afterBytes, error};
}

} // namespace platform
