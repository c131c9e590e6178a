// A launch worked out once, as a plain value: what the engine is started with, where, with which
// response file, what it records and what the user is told first. The preview shows it, the
// launch carries it out.
#pragma once

#include "launch/game_slots.h"
#include "launch/launch_mode.h"
#include "launch/lmp_info.h"
#include "platform/message_box.h"
#include "settings/engine_list.h"
#include "settings/settings.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The response file, in the game folder, and the recording the engine makes there.
inline constexpr const char* kResponseFileName = "zarnargs.tmp";
inline constexpr const char* kRecordingName = "tempdemo.lmp";

// What is asked for: the mode, and for a playback the demo (its path and windowed flag set).
struct LaunchRequest {
    LaunchMode mode = LaunchMode::Plain;
    std::optional<LmpInfo> demo = std::nullopt;
};

// A message box the launch shows.
using PlanMessage = platform::Message;

// What the launch finds out once, before it is planned: the IWAD it uses and where the engine
// runs for it.
struct LaunchFacts {
    LaunchIwad iwad;
    bool iwadFolderWritable = true;           // the engine runs in the IWAD's folder
    std::string gameFolder;                   // where it runs, ending with '/'
    std::optional<std::string> folderProblem; // the user's game folder cannot be used
    bool operator==(const LaunchFacts&) const = default;
};

// How GatherLaunchFacts treats the user's game folder: only names it (a preview), or makes and
// checks it (a launch).
enum class FolderUse { Look, Make };

// Looks the IWAD up and asks once whether its folder may be written; with FolderUse::Make the
// user's game folder is made when it is the one needed. Shows nothing.
LaunchFacts GatherLaunchFacts(const Settings& settings, const LaunchRequest& request,
                              FolderUse use);

// A recording launch's demo, left for the user to name, with what its extra information holds.
struct Recording {
    std::string path;  // the recording: the game directory and "tempdemo.lmp"
    std::string exe;   // file name of the engine that was run
    std::string iwad;  // file name of the IWAD that was used
    std::string pwads; // the add-on files of the launch, or empty
    bool operator==(const Recording&) const = default;
};

struct LaunchPlan {
    std::vector<PlanMessage> messages; // shown before anything is done, in order
    bool starts = false;               // false: refused, the last message says why
    std::string program;
    std::vector<std::string> arguments;         // after the program's own name
    OptionPass pass = OptionPass::ResponseFile; // how the arguments reach the engine
    std::string workingFolder;                  // the game folder, ending with '/'
    std::string responseText;                   // zarnargs.tmp, written there
    std::optional<Recording> recording;         // what a recording launch leaves to be named
    bool operator==(const LaunchPlan&) const = default;
};

// The plan for `request` with `settings`, from the facts gathered for them. Changes nothing and
// shows nothing.
LaunchPlan PlanLaunch(const Settings& settings, const LaunchRequest& request,
                      const LaunchFacts& facts);

std::ostream& operator<<(std::ostream& out, const LaunchPlan& plan);
std::ostream& operator<<(std::ostream& out, const Recording& recording);
