#include "platform/folder_lock.h"

#include <QFile>
#include <QLockFile>

#include <sys/stat.h>

namespace platform {

FolderLock::FolderLock(const std::string& lockPath)
    : lock_(std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(lockPath)))) {
    // A lock is stale only when its process is gone, however long it has been held.
    lock_->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Result FolderLock::Lock() {
    // The lock file of another holder is read; anything else at its name (a FIFO would make the
    // read wait for ever) is not, and no lock can be taken there.
    struct stat info;
    if (::stat(QFile::encodeName(lock_->fileName()).constData(), &info) == 0 &&
        !S_ISREG(info.st_mode))
        return Result::Failed;
    if (lock_->tryLock(0))
        return Result::Locked;
    return lock_->error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::Failed;
}

} // namespace platform
