// A FIFO for tests of code that must never wait on one.
#pragma once

#include <chrono>
#include <filesystem>
#include <future>

namespace test {

// A FIFO at `path` that nobody writes to, for the object's life. Code that opens it for reading
// waits in open() for a writer for ever; after `patience` without Done(), the watchdog plays the
// writer, again and again, so that the test goes on and fails instead of hanging.
class Fifo {
  public:
    explicit Fifo(std::filesystem::path path,
                  std::chrono::seconds patience = std::chrono::seconds(10));
    ~Fifo();
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    // The code under test has got past the FIFO. True when it did so without the watchdog.
    bool Done();

  private:
    std::filesystem::path path_;
    std::promise<void> done_;
    std::future<bool> watchdog_; // true when it had to open the FIFO
    bool waited_ = false;
};

} // namespace test
