// Picking an engine's program with the open-file dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class Form;
}

// The folders engines are installed in, the first looked at first.
inline const std::vector<std::string> kEngineFolders = {"/usr/games", "/usr/local/games",
                                                        "/usr/bin"};

// Where the program picker opens: at `program` (the engine in use) when its folder exists, else
// in the first of `folders` that exists; empty when none does.
std::string ProgramPickerStart(const std::string& program,
                               const std::vector<std::string>& folders = kEngineFolders);

// The program the player picks, starting from `program`; none when the picker is cancelled.
std::optional<std::string> BrowseForProgram(platform::ui::Form* owner, const std::string& program);
