#include "util/regular_file.h"

#include <filesystem>

std::ifstream OpenRegularFile(const std::string& path) {
    std::ifstream file;
    if (std::error_code error; std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    return file;
}
