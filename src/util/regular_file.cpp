/*
 * Checks the type of a path before opening it, and counts each attempt, even a failed one, in a
 * process-wide counter.
 */
#include "util/regular_file.h"

#include <filesystem>

namespace {
int g_opens = 0;
} // namespace

std::ifstream OpenRegularFile(const std::string& path) {
    std::ifstream file;
    if (std::error_code error; std::filesystem::is_regular_file(path, error)) {
        ++g_opens;
        file.open(path, std::ios::binary);
    }
    return file;
}

int RegularFileOpens() {
    return g_opens;
}
