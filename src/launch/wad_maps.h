// The maps a game offers: those of its IWAD and of the add-on files given with it, in the order
// the engine numbers them.
#pragma once

#include <string>
#include <vector>

// The maps of the WAD file at `path`, in map order, each once; none when it cannot be read.
std::vector<std::string> WadFileMaps(const std::string& path);

// The maps of the add-on files named in `addFiles`, in map order, each once. A relative name is
// taken relative to `gameDir`, where the engine runs; files that are no WAD file add nothing.
std::vector<std::string> AddOnMaps(const std::string& gameDir, const std::string& addFiles);

// Sorted into map order: episodic names (ExMy) by episode, then map, then MAPxx by number; a name
// that is no map name last. Each name once.
std::vector<std::string> InMapOrder(std::vector<std::string> names);
