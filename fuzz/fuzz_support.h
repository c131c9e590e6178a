// Shared by the demo fuzz targets: silent message boxes and one scratch file.
#pragma once

#include "platform/message_box.h"

#include <filesystem>
#include <random>
#include <string>

namespace fuzz {

// Every message box answered at once, nothing shown.
inline void SilenceMessageBoxes() {
    platform::SetMessageBoxHandler(
        [](const std::string&, platform::MessageIcon, platform::MessageButtons) {
            return platform::MessageAnswer::Ok;
        });
}

// One file in the temporary directory, reused for every input of the run and removed at exit.
inline const std::string& ScratchFile() {
    struct File {
        std::string path;
        ~File() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    };
    static const File file{[] {
        std::random_device random;
        return (std::filesystem::temp_directory_path() /
                ("zvl-fuzz-" + std::to_string(random()) + ".lmp"))
            .string();
    }()};
    return file.path;
}

} // namespace fuzz
