// Stands in for the engine in the launch benchmark. It records two CLOCK_MONOTONIC stamps in
// nanoseconds, at its first instruction and just before it exits, as two int64 values in the
// file named by ZVL_STAMP_FILE. The file is mapped, so the last stamp is a plain store right
// before the exit: no write or close runs between it and the end of the process.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

} // namespace

int main() {
    const int64_t start = Now();
    const char* path = std::getenv("ZVL_STAMP_FILE");
    if (path == nullptr)
        return 2;
    const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    constexpr size_t kSize = 2 * sizeof(int64_t);
    if (fd < 0 || ftruncate(fd, kSize) != 0)
        return 3;
    void* map = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return 4;
    auto* stamps = static_cast<int64_t*>(map);
    stamps[0] = start;
    stamps[1] = Now();
    return 0;
}
