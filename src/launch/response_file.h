// zarnargs.tmp: the engine's response file, one argument or console command per line, built from
// the settings table for a launch mode, or from a demo's extra information for its playback.
#pragma once

#include "demos/lmp_info.h"
#include "util/messages.h"

#include <optional>
#include <ostream>
#include <string>

// Writes every line of the response file to `file` (open and empty; the caller opens and closes
// it). `demo` is the demo to play back, or null; `multiplayer` and `skipSingleMap` are the launch
// mode as the callers of the launch pass them. Texts taken from a demo are outside input: they
// only ever name files, never add options of their own.
// `iwadFolder` is given when the engine runs in another folder than the IWAD's (a game folder of
// the user's own): the IWAD and the files named relative to the IWAD's folder are then written
// by their full paths, so that the engine finds them.
void WriteArgumentFile(std::ostream& file, const LmpInfo* demo, bool multiplayer,
                       bool skipSingleMap,
                       const std::optional<std::string>& iwadFolder = std::nullopt);

// Formats one line (printf conversions, no line end in `format`) and appends it with its line
// feed. A line break inside the text becomes a blank, so no value can start a line of its own;
// the text is cut to 1022 characters so that the line with its line feed stays within 1023.
void WriteArgLine(std::ostream& file, const char* format, ...) ZVL_PRINTF(2, 3);

// A list of file names from a demo, as it goes into the response file: words split at white
// space and joined by single blanks, double quotes dropped, and a word that the engine would take
// for an option, a console command or another response file ('-', '+' or '@' first) made
// relative with "./", so that it still names the same file.
std::string DemoFileNames(const std::string& text);
