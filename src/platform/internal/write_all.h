// Writing a whole buffer to a descriptor, with the test seam that plays a full disk.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <unistd.h>

namespace platform::internal {

// Set by a test: the write fails with `error` after `afterBytes` bytes of each call's data.
struct WriteFault {
    std::optional<size_t> afterBytes;
    int error = ENOSPC;
};

// Writes all of `data` at the descriptor's position, honouring `fault`; false with errno set.
inline bool WriteAll(int fd, const std::string& data, const WriteFault& fault) {
    size_t limit = data.size();
    if (fault.afterBytes && *fault.afterBytes < limit)
        limit = *fault.afterBytes;
    for (size_t done = 0; done < limit;) {
        const ssize_t n = ::write(fd, data.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (limit < data.size()) {
        errno = fault.error;
        return false;
    }
    return true;
}

} // namespace platform::internal
