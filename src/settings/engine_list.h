// engines.cfg: the engines the player keeps beside launcher.cfg, each with a name, its program,
// the option set it understands and how it takes its options. A key file a person may write by
// hand, one group an engine:
//     [My engine]
//     program=/usr/games/some-engine
//     options=classic
//     pass=command-line
// Keys and groups the launcher does not know are kept as they were written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kEngineListFileName = "engines.cfg";

// The option set every engine has unless its group names another.
inline constexpr const char* kDefaultOptionSet = "zarn-velmire";

// How an engine takes its options: in the response file (@zarnargs.tmp), or as the arguments of
// its command line.
enum class OptionPass { ResponseFile, CommandLine };

struct Engine {
    std::string name;
    std::string program;
    std::string options = kDefaultOptionSet; // an option set's key, as written in the file
    OptionPass pass = OptionPass::ResponseFile;
    // The group's other lines (unknown keys, comments), written back as they were.
    std::vector<std::string> otherLines;
    bool operator==(const Engine&) const = default;
};

struct EngineList {
    std::vector<std::string> preamble; // lines before the first group (comments)
    std::vector<Engine> engines;
    std::vector<std::string> otherGroups; // groups that name no program, their lines as they were
    bool operator==(const EngineList&) const = default;
};

// The list a file's bytes hold. Outside input: any bytes are read, CR LF ends a line as LF does,
// a line holding a NUL is left out, a group without a program is kept but is no engine.
EngineList ParseEngineList(std::string_view fileText);

// The bytes of the file for `list`. A line break in a name or a value is written as "\n", so it
// cannot start a line of its own.
std::string FormatEngineList(const EngineList& list);

// The largest engines.cfg read: a list of engines is a few lines; anything bigger is not one.
inline constexpr size_t kEngineListLimit = 1 << 20;

// The list in engines.cfg of the settings folder `folder` (empty: the current directory); empty
// when there is no regular file there of at most kEngineListLimit bytes.
EngineList LoadEngineList(const std::string& folder);

// Replaces engines.cfg in `folder` with `list`, as launcher.cfg is replaced; false with errno set
// when it could not be written (the old file is then left whole).
bool SaveEngineList(const std::string& folder, const EngineList& list);

// The engine whose program is `program` (the first when several are), or null.
const Engine* FindEngineByProgram(const EngineList& list, const std::string& program);

// The engine the game setup's program names: its entry of the list, or when the list holds none,
// an engine of that program with the defaults, named after its file.
Engine EngineOfProgram(const EngineList& list, const std::string& program);

// Whether `name` may name a new engine (or a renamed one) of `list`: not blank, and no other
// engine has it. `except` is the engine being renamed, which may keep its name.
bool IsFreeEngineName(const EngineList& list, const std::string& name, const Engine* except);

// The keys of the pass modes as the file writes them.
const char* PassKey(OptionPass pass);
