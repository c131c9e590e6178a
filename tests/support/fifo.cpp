/*
 * Pairs a FIFO with a watchdog thread that frees a stuck reader. Done() stops the thread, and the
 * destructor calls it first, so the thread has finished before the FIFO is removed.
 */
#include "support/fifo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

Fifo::Fifo(std::filesystem::path path, std::chrono::seconds patience) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) {
        ADD_FAILURE() << "mkfifo " << path_ << ": " << std::strerror(errno);
        return;
    }
    watchdog_ = std::async(std::launch::async, [this, patience, done = done_.get_future()] {
        if (done.wait_for(patience) == std::future_status::ready)
            return false;
        // A writer that comes and goes lets a reader's open() return; it then reads the end.
        do {
            // Without O_NONBLOCK this open would itself wait for a reader; with it, it fails at
            // once when there is none.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        } while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
        return true;
    });
}

Fifo::~Fifo() {
    Done();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

bool Fifo::Done() {
    // get() leaves the future invalid, so a second call skips set_value(), which would throw, and
    // repeats the kept answer.
    if (watchdog_.valid()) {
        done_.set_value();
        waited_ = watchdog_.get();
    }
    return !waited_;
}

} // namespace test
