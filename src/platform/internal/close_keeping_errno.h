// Closing a descriptor on a path that reports an earlier failure through errno.
#pragma once

#include <cerrno>
#include <unistd.h>

namespace platform::internal {

inline void CloseKeepingErrno(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

} // namespace platform::internal
