// Starting the engine: the response file in the game directory, the engine run and waited for,
// and what it recorded.
#pragma once

#include "launch/launch_mode.h"
#include "launch/launch_plan.h"
#include "launch/lmp_info.h"
#include "platform/message_box.h"
#include "settings/settings.h"

#include <functional>
#include <optional>

// The plan a launch carries out: the facts gathered, the user's game folder made when needed.
LaunchPlan PlanTheLaunch(const Settings& settings, const LaunchRequest& request);

// Where a launch's messages go, each as it arises, before the engine starts or after it ended:
// the dialogs show it at once, tests keep it.
using MessageSink = std::function<void(const platform::Message&)>;

// Carries `plan` out: tells its messages, and unless it is refused, writes its response file in
// its working folder, made the current directory, and runs its program there. Returns when the
// engine has ended: the recording of a recording launch, whatever the engine wrote and however it
// ended; none when nothing was to be recorded or the game did not run. What goes wrong is told.
std::optional<Recording> CarryOut(const LaunchPlan& plan, const MessageSink& tell);

// A launch with `settings`: PlanTheLaunch carried out. `demo` is the demo to play back (mode
// Playback) or none.
std::optional<Recording> Launch(const Settings& settings, const LmpInfo* demo, LaunchMode mode,
                                const MessageSink& tell);
