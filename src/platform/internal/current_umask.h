// The process's file mode mask, which the system gives only by setting a new one.
#pragma once

#include <sys/stat.h>

namespace platform::internal {

inline mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace platform::internal
