// The game folder: where the response file, the engine's own files and the recordings go. The
// IWAD's folder when the launcher may write there, otherwise a folder of the user's own for it.
#pragma once

#include <optional>
#include <string>

// Where the engine runs for an IWAD, as FindGameFolder finds it.
struct GameFolderFacts {
    std::string folder;                 // the game folder, ending with '/'
    bool isIwadFolder = true;           // it is the IWAD's own folder
    std::optional<std::string> problem; // why the user's folder cannot be used, for a message
};

// The game folder for the IWAD at `iwadPath`. When files cannot be made in the IWAD's folder
// (game data installed read-only), the user's folder for it under the user's data folder; `make`
// makes it when missing and checks it, else it is only named. A missing IWAD folder is given
// back as it is, for the caller to report. Asks the system once whether the IWAD's folder may be
// written. Shows nothing: `problem` names the folder and the system's reason when the user's
// folder cannot be made or written.
GameFolderFacts FindGameFolder(const std::string& iwadPath, bool make);

// The name of the user's folder for IWAD folder `iwadDir`: its path with '-' between the folder
// names, so that a person sees which game it serves, and a check code of the whole path that
// keeps apart paths reading alike ("/a-b/c", "/a/b-c"). Long paths keep their end.
std::string UserGameFolderName(const std::string& iwadDir);
