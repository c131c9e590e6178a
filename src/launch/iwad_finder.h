// Game data installed on the machine: the IWAD files in the usual data folders, found for the
// game slots that are still empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The launcher's own environment variable: one more folder of IWAD files, looked in first.
inline constexpr const char* kIwadDirVariable = "ZVL_IWAD_DIR";

// The folders looked in, in this order: $ZVL_IWAD_DIR, then the games/*/ folders (by name) of
// $XDG_DATA_HOME (default ~/.local/share) and of each folder of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share). Only folders that exist are listed.
std::vector<std::string> IwadSearchFolders();

struct FoundIwads {
    // The files of those folders (not of their subfolders) whose first four bytes are "IWAD", in
    // folder order and by name within a folder; a file reached through two folders comes once.
    std::vector<std::string> files;
    // Such files whose path holds a line break, in the same order: a slot cannot keep it, as the
    // settings file holds a value on one line.
    std::vector<std::string> skipped;
};

// What a search tells as it goes, and how it is asked to stop; either may be left empty.
struct SearchWatch {
    std::function<void(const std::string& folder)> entering; // before each folder is read
    std::function<bool()> stopped; // asked before each file; true ends the search at once
};

// Each file is read once, its first four bytes only; a search stopped early gives what it had
// found until then.
FoundIwads FindInstalledIwads(const SearchWatch& watch = {});

// A slot path of nothing but blanks: a slot Find may fill.
bool IsEmptySlot(const std::string& path);

// Puts the `found` files into the empty entries of `slots`, in slot order,
// leaving out files a slot names already. Returns how many slots were filled.
int FillEmptySlots(std::vector<std::string>& slots, const std::vector<std::string>& found);
