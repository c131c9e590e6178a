#include "platform/folder_lock.h"

#include <QFile>
#include <QLockFile>

namespace platform {

FolderLock::FolderLock(const std::string& lockPath)
    : lock_(std::make_unique<QLockFile>(QFile::decodeName(QByteArray::fromStdString(lockPath)))) {
    // A lock is stale only when its process is gone, however long it has been held.
    lock_->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Result FolderLock::Lock() {
    if (lock_->tryLock(0))
        return Result::Locked;
    return lock_->error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::Failed;
}

} // namespace platform
