// zarnargs.tmp: the engine's response file, one argument or console command per line, built from
// the settings table for a launch mode, or from a demo's extra information for its playback.
#pragma once

#include "launch/game_slots.h"
#include "launch/launch_mode.h"
#include "launch/lmp_info.h"
#include "launch/option_sets.h"
#include "settings/settings.h"
#include "util/messages.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A response file as it is written for a launch, and what keeps the launch from using it.
struct ResponseFileText {
    std::string text;
    std::optional<std::string> unfit;      // the first name too long for its line (left out)
    std::optional<std::string> unpassable; // the first name CanPassFileName refuses
    std::vector<std::string> tableErrors;  // rows of the settings table that cannot be written
};

// Every line of the response file for `settings`. `demo` is the demo to play back, or null;
// `iwad` is the IWAD the launch uses (FindLaunchIwad). Texts taken from a demo are outside
// input: they only ever name files, never add options of their own. `iwadFolder` is given when
// the engine runs in another folder than the IWAD's (a game folder of the user's own): the IWAD
// and the files named relative to the IWAD's folder are then written by their full paths, so
// that the engine finds them. A line that names files is never cut: one too long for the engine
// is left out, and the first name on it that does not fit is given back; a launch then does not
// start. So is the first name that cannot be passed whole (the IWAD's first, then the
// configuration's, then the others in the order written). Every option is written in the words of
// `set`; one it has no line for is left out.
ResponseFileText ComposeResponseFile(const Settings& settings, const LmpInfo* demo, LaunchMode mode,
                                     const LaunchIwad& iwad,
                                     const std::optional<std::string>& iwadFolder,
                                     const OptionSet& set = OptionSets()[0]);

// Formats one line (printf conversions, no line end in `format`) and appends it with its line
// feed. A line break inside the text becomes a blank, so no value can start a line of its own;
// the text is cut to at most 1022 bytes, never inside a character, so that the line with its
// line feed stays within the 1023 the engine reads.
void WriteArgLine(std::ostream& file, const char* format, ...) ZVL_PRINTF(2, 3);

// A list of file names from a demo, as it goes into the response file: split into names the
// engine's way (see SplitFileNames), a name that the engine would take for an option, a console
// command or another response file ('-', '+' or '@' first) made relative with "./", so that it
// still names the same file, and each name written in its response-file form, joined by blanks.
std::string DemoFileNames(const std::string& text);

// One file name in the form the response file carries it: in double quotes when it holds a
// blank (or `quoted` asks for them), so that the engine reads it as one argument; as it is
// otherwise. Every file name the response file names goes through here.
std::string ResponseFileName(const std::string& name, bool quoted = false);

// The names in a list of file names as the engine reads them: white space separates names, a
// double-quoted run is part of one name (its quotes dropped; an unclosed run goes to the end).
std::vector<std::string> SplitFileNames(const std::string& text);

// The arguments a response file's text gives the engine, split as the engine splits the file:
// line by line, blanks, tabs and carriage returns between arguments, a double-quoted run part of
// one (its quotes dropped; it ends with its line). A name with blanks in its quotes is one
// argument; a name with other letters (é) is its bytes, whatever the engine's reader would have
// made of them.
std::vector<std::string> ResponseFileArguments(const std::string& text);

// False for a name that cannot reach the engine as one argument: its reader knows no escape for
// a double quote, and a line break would end the line.
bool CanPassFileName(const std::string& name);

// The message for a name that cannot be passed; `consequence` says what is left undone.
std::string UnpassableNameText(const std::string& name, const char* consequence);

// The message for a name that ComposeResponseFile found too long for its line.
std::string UnfitNameText(const std::string& name, const char* consequence);
