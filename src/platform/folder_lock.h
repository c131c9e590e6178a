// One process at a time per folder: a lock file that a dead process's lock does not block.
#pragma once

#include <string>

namespace platform {

class FolderLock {
  public:
    enum class Result { Locked, HeldElsewhere, Failed };

    explicit FolderLock(std::string lockPath);
    ~FolderLock(); // releases the lock
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; the lock of a process that no longer runs is taken over.
    // Failed when the lock file cannot be made at all (a folder that cannot be written, something
    // other than a file at its name).
    Result Lock();

  private:
    std::string path_;
    int fd_ = -1; // the open lock file while the lock is held
};

} // namespace platform
