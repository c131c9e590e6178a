#include "launch/launch.h"

#include "launch/engine_end.h"
#include "launch/joystick_service.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_files.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/paths.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

// The game directory and the engine path are whole strings: a path of any length is kept as it
// is and handed to the system, which refuses what it cannot use.

namespace {

namespace fs = std::filesystem;

// Writes the plan's response file into the current directory, the game directory `gameDir`;
// what went wrong, nothing when it was written whole. The game directory may hold files others put
// there: a link, FIFO or device at the name is refused, never written through or waited on, and
// a file there is replaced by a new one, never written into.
platform::Messages WriteResponseFile(const std::string& gameDir, const std::string& text) {
    const platform::FileOutcome written = platform::WriteWholeFile(kResponseFileName, text);
    if (written)
        return {};
    if (written.status == platform::FileOutcome::kNotOpened)
        return LastErrorMessages(
            platform::Translate("Messages", "Launch: CreateFile FAILED, unable to pass arguments"));
    return {{Format(platform::Translate("Messages", "Could not write the response file '%s'\r\n%s"),
                    JoinPath(gameDir, kResponseFileName).c_str(), written.reason.c_str()),
             platform::MessageIcon::Error}};
}

// A recording nobody named is kept under the first free name tempdemoN.lmp before the engine
// records the next one over it. Anything at the name but a directory is moved, a planted link
// too, which the engine would otherwise write through. What went wrong when it cannot be moved.
platform::Messages KeepEarlierRecording(const std::string& gameDir) {
    const std::string recording = JoinPath(gameDir, kRecordingName);
    const platform::FileKind kind = platform::KindOf(recording);
    if (kind == platform::FileKind::None || kind == platform::FileKind::Directory)
        return {};
    for (int n = 1; n < 1000000; ++n) {
        const std::string kept = JoinPath(gameDir, "tempdemo" + std::to_string(n) + ".lmp");
        if (platform::RenameFileNoReplace(recording, kept))
            return {};
        if (errno != EEXIST)
            break;
    }
    return LastErrorMessages(
        Format(
            platform::Translate(
                "Messages", "Could not keep the earlier recording '%s'; the game is not started."),
            recording.c_str())
            .c_str());
}

// Tells `messages` in order; true when there were any.
bool Told(const MessageSink& tell, const platform::Messages& messages) {
    for (const platform::Message& message : messages)
        tell(message);
    return !messages.empty();
}

// When the file at `path` was last written; none while there is no such file.
std::optional<fs::file_time_type> LastWritten(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    return error ? std::nullopt : std::optional(time);
}

} // namespace

LaunchPlan PlanTheLaunch(const Settings& settings, const LaunchRequest& request) {
    return PlanLaunch(settings, request, GatherLaunchFacts(settings, request, FolderUse::Make));
}

std::optional<Recording> CarryOut(const LaunchPlan& plan, const MessageSink& tell) {
    Told(tell, plan.messages);
    if (!plan.starts)
        return std::nullopt;
    const std::string& gameDir = plan.workingFolder;
    if (!platform::SetCurrentDirectory(gameDir)) {
        Told(tell, LastErrorMessages(platform::Translate(
                       "Messages", "Couldn't change current directory to selected game dir\r\n"
                                   "(verify the game directories in the 'Setup' panel)")));
        return std::nullopt;
    }
    if (Told(tell, WriteResponseFile(gameDir, plan.responseText)))
        return std::nullopt;

    // An unnamed earlier recording is moved aside first, so this run's is the only one there.
    if (plan.recording && Told(tell, KeepEarlierRecording(gameDir)))
        return std::nullopt;
    const std::string recordingPath = JoinPath(gameDir, kRecordingName);
    const std::optional<fs::file_time_type> recordingBefore = LastWritten(recordingPath);
    const platform::ProgramRun run = platform::RunProgramAndWait(plan.program, plan.arguments);
    if (!run.started) {
        // A run that never started recorded nothing: no new demo to name.
        tell({Format(platform::Translate("Messages", "Could not start '%s'\r\n%s"),
                     plan.program.c_str(), run.error.c_str()),
              platform::MessageIcon::Warning});
        return std::nullopt;
    }
    if (run.abandoned)
        return std::nullopt; // the launcher is quitting; a game still running is left to itself
    // Some engines end a recording with a non-zero status: a recording written is a good end.
    const std::optional<fs::file_time_type> recordingAfter = LastWritten(recordingPath);
    const bool recorded = plan.recording && recordingAfter && recordingAfter != recordingBefore;
    if (!recorded) {
        if (const std::optional<std::string> report = EndReport(run, plan.pass))
            tell({*report, platform::MessageIcon::Warning});
    }
    // Whatever the engine recorded, however it ended, is the caller's to offer.
    return plan.recording;
}

std::optional<Recording> Launch(const Settings& settings, const LmpInfo* demo, LaunchMode mode,
                                const MessageSink& tell) {
    ReleaseDirectInput();
    const LaunchRequest request{mode, demo != nullptr ? std::optional(*demo) : std::nullopt};
    return CarryOut(PlanTheLaunch(settings, request), tell);
}
