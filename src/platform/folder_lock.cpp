#include "platform/folder_lock.h"

#include "platform/internal/close_keeping_errno.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

using internal::CloseKeepingErrno;

FolderLock::FolderLock(std::string lockPath) : path_(std::move(lockPath)) {}

FolderLock::~FolderLock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that nobody locks the file on its way out.
    ::unlink(path_.c_str());
    CloseKeepingErrno(fd_);
}

FolderLock::Result FolderLock::Lock() {
    // The kernel's lock on an open file: it goes with its process, however that ends, so no
    // holder's name or number has to be written down and checked.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Anything but a file at the name (a FIFO would make the open wait for ever, a device's
        // open may do something, a link would make the file elsewhere) is no place for a lock,
        // and is not opened.
        struct stat found;
        if (::lstat(path_.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
            return Result::Failed;
        const int fd =
            ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0)
            return Result::Failed;
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            CloseKeepingErrno(fd);
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool taken = errno == EWOULDBLOCK;
            CloseKeepingErrno(fd);
            return taken ? Result::HeldElsewhere : Result::Failed;
        }
        // A holder that ended between our open and our lock has removed the file we locked:
        // that lock guards nothing, so it is taken again on the file at the name now.
        struct stat named;
        if (::stat(path_.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            fd_ = fd;
            return Result::Locked;
        }
        CloseKeepingErrno(fd);
    }
    return Result::Failed;
}

} // namespace platform
