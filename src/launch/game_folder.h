// The game folder: where the response file, the engine's own files and the recordings go. The
// IWAD's folder when the launcher may write there, otherwise a folder of the user's own for it.
#pragma once

#include <optional>
#include <string>

// The game folder for the IWAD at `iwadPath`, ending with '/'. When files cannot be made in the
// IWAD's folder (game data installed read-only), the user's folder for it under the user's data
// folder, made when missing. A missing IWAD folder is given back as it is, for the caller to
// report. None, after a message naming the folder and the system's reason, when the user's
// folder cannot be made or written.
std::optional<std::string> GameFolder(const std::string& iwadPath);

// The IWAD's folder when a launch would run the engine in the user's folder instead (no file can
// be made in it); none otherwise. Makes nothing and reports nothing: for showing what a launch
// would write.
std::optional<std::string> IwadFolderOfEngineElsewhere(const std::string& iwadPath);

// The name of the user's folder for IWAD folder `iwadDir`: its path with '-' between the folder
// names, so that a person sees which game it serves, and a check code of the whole path that
// keeps apart paths reading alike ("/a-b/c", "/a/b-c"). Long paths keep their end.
std::string UserGameFolderName(const std::string& iwadDir);
