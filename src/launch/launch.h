// Starting the engine: the response file in the game directory, the engine run and waited for,
// and what it recorded.
#pragma once

#include "launch/launch_mode.h"
#include "launch/launch_plan.h"
#include "launch/lmp_info.h"
#include "settings/settings.h"

#include <optional>

// The plan a launch carries out: the facts gathered, the user's game folder made when needed.
LaunchPlan PlanTheLaunch(const Settings& settings, const LaunchRequest& request);

// Carries `plan` out: shows its messages, and unless it is refused, writes its response file in
// its working folder, made the current directory, and runs its program there. Returns when the
// engine has ended: the recording of a recording launch, whatever the engine wrote and however it
// ended; none when nothing was to be recorded or the game did not run.
std::optional<Recording> CarryOut(const LaunchPlan& plan);

// A launch with `settings`: PlanTheLaunch carried out. `demo` is the demo to play back (mode
// Playback) or none.
std::optional<Recording> Launch(const Settings& settings, const LmpInfo* demo, LaunchMode mode);
