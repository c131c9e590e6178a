#include "launch/launch.h"

#include "launch/engine_choice.h"
#include "launch/engine_end.h"
#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/joystick_service.h"
#include "launch/response_file.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/safe_files.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/paths.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

// The game directory and the engine path are whole strings: a path of any length is kept as it
// is and handed to the system, which refuses what it cannot use.

namespace {

namespace fs = std::filesystem;

constexpr const char* kResponseFile = "zarnargs.tmp";

constexpr const char* kRecording = "tempdemo.lmp";

// What a launch refused before the engine runs leaves undone.
const char* NotLaunched(const LmpInfo* demo) {
    return demo != nullptr ? "The demo is not played." : "The game is not started.";
}

// Writes the response file into the current directory, the game directory `gameDir`; false
// (reported) unless it was written whole. The game directory may hold files others put there:
// a link, FIFO or device at the name is refused, never written through or waited on, and a
// file there is replaced by a new one, never written into.
bool WriteResponseFile(const std::string& gameDir, const Settings& settings, const LmpInfo* demo,
                       LaunchMode mode, const std::optional<std::string>& iwadFolder) {
    std::ostringstream text;
    if (const std::optional<std::string> unfit =
            WriteArgumentFile(text, settings, demo, mode, iwadFolder)) {
        ReportUnfitName(*unfit, NotLaunched(demo));
        return false;
    }
    const platform::FileOutcome written = platform::WriteWholeFile(kResponseFile, text.str());
    if (written)
        return true;
    if (written.status == platform::FileOutcome::kNotOpened) {
        ReportLastError("Launch: CreateFile FAILED, unable to pass arguments");
        return false;
    }
    platform::ShowMessageBox(Format("Could not write the response file '%s'\r\n%s",
                                    JoinPath(gameDir, kResponseFile).c_str(),
                                    written.reason.c_str()),
                             platform::MessageIcon::Error);
    return false;
}

// The program to start, after a message when the demo asks for another one.
std::string EnginePath(const Settings& settings, const LmpInfo* demo) {
    const EngineChoice choice = ChooseEngine(settings, demo);
    if (choice.asked) {
        platform::ShowMessageBox(
            Format("The demo asks for the engine '%s', which is not the engine set up in the "
                   "'Setup' panel.\r\nThe demo is played with %s",
                   choice.asked->c_str(), choice.program.c_str()),
            platform::MessageIcon::Warning);
    }
    return choice.program;
}

// A recording nobody named is kept under the first free name tempdemoN.lmp before the engine
// records the next one over it. Anything at the name but a directory is moved, a planted link
// too, which the engine would otherwise write through. False (reported) when it cannot be moved.
bool KeepEarlierRecording(const std::string& gameDir) {
    const std::string recording = JoinPath(gameDir, kRecording);
    const platform::FileKind kind = platform::KindOf(recording);
    if (kind == platform::FileKind::None || kind == platform::FileKind::Directory)
        return true;
    for (int n = 1; n < 1000000; ++n) {
        const std::string kept = JoinPath(gameDir, "tempdemo" + std::to_string(n) + ".lmp");
        if (platform::RenameFileNoReplace(recording, kept))
            return true;
        if (errno != EEXIST)
            break;
    }
    ReportLastError(Format("Could not keep the earlier recording '%s'; the game is not started.",
                           recording.c_str())
                        .c_str());
    return false;
}

// When the file at `path` was last written; none while there is no such file.
std::optional<fs::file_time_type> LastWritten(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    return error ? std::nullopt : std::optional(time);
}

// What the new demo dialog stores as the recording's add-on files.
std::string RecordedAddFiles(const Settings& settings, LaunchMode mode) {
    if (mode == LaunchMode::Multiplayer)
        return settings.mppage == 1 ? settings.svaddfiles : std::string();
    return settings.spuseaddfiles != 0 ? settings.spaddfiles : std::string();
}

} // namespace

std::optional<std::string> LaunchIwadPath(const Settings& settings, const LmpInfo* demo) {
    const std::optional<std::string> iwad = DemoIwad(demo);
    if (!iwad)
        return CurrentIwadPath(settings);
    const std::optional<std::string> slot = FindIwadSlot(settings, *iwad);
    if (!slot) {
        ErrorBox("The specified IWAD '%s' is not found in the Game directories\r\n(note: the "
                 "IWAD file specified in the demo should have an '.wad' extension)",
                 iwad->c_str());
    }
    return slot;
}

std::optional<Recording> Launch(const Settings& settings, const LmpInfo* demo, LaunchMode mode) {
    ReleaseDirectInput();

    const std::optional<std::string> iwad = LaunchIwadPath(settings, demo);
    if (!iwad || !CheckResponseFileNames(settings, *iwad, demo, mode == LaunchMode::Multiplayer))
        return std::nullopt;
    const std::string& iwadPath = *iwad;

    const std::string iwadDir = DirectoryOf(iwadPath);
    const std::optional<std::string> gameFolder = GameFolder(iwadPath);
    if (!gameFolder)
        return std::nullopt;
    const std::string& gameDir = *gameFolder;
    // Run elsewhere, the engine is told where the game's own files are, by their full paths.
    const std::optional<std::string> iwadFolder =
        gameDir == iwadDir ? std::nullopt : std::optional<std::string>(iwadDir);
    if (iwadFolder && !CanPassFileName(*iwadFolder)) {
        ReportUnpassableName(*iwadFolder, NotLaunched(demo));
        return std::nullopt;
    }
    if (!platform::SetCurrentDirectory(gameDir)) {
        ReportLastError("Couldn't change current directory to selected game dir\r\n(verify the "
                        "game directories in the 'Setup' panel)");
        return std::nullopt;
    }
    if (!WriteResponseFile(gameDir, settings, demo, mode, iwadFolder))
        return std::nullopt;

    // An engine path given relative to the game folder names a file beside the game's data.
    std::string engine = EnginePath(settings, demo);
    if (iwadFolder && !engine.empty() && engine[0] != '/')
        engine = JoinPath(*iwadFolder, engine);
    const bool recording = (mode == LaunchMode::Multiplayer && settings.mprecorddemo != 0) ||
                           (mode == LaunchMode::SingleMap && settings.sprecorddemo != 0);
    // An unnamed earlier recording is moved aside first, so this run's is the only one there.
    if (recording && !KeepEarlierRecording(gameDir))
        return std::nullopt;
    const std::string recordingPath = JoinPath(gameDir, kRecording);
    const std::optional<fs::file_time_type> recordingBefore = LastWritten(recordingPath);
    const platform::ProgramRun run =
        platform::RunProgramAndWait(engine, {std::string("@") + kResponseFile});
    if (!run.started) {
        // A run that never started recorded nothing: no new demo to name.
        platform::ShowMessageBox(
            Format("Could not start '%s'\r\n%s", engine.c_str(), run.error.c_str()),
            platform::MessageIcon::Warning);
        return std::nullopt;
    }
    if (run.abandoned)
        return std::nullopt; // the launcher is quitting; a game still running is left to itself
    // Some engines end a recording with a non-zero status: a recording written is a good end.
    const std::optional<fs::file_time_type> recordingAfter = LastWritten(recordingPath);
    const bool recorded = recording && recordingAfter && recordingAfter != recordingBefore;
    if (!recorded) {
        if (const std::optional<std::string> report = BadEndReport(run))
            platform::ShowMessageBox(*report, platform::MessageIcon::Warning);
    }
    // Whatever the engine recorded, however it ended, is the caller's to offer.
    if (!recording)
        return std::nullopt;
    // The engine's name is kept whole even past the 12 characters the demo info dialog allows: a
    // cut name would name a program that does not exist when the demo is played back.
    return Recording{recordingPath, FileNameOf(settings.programpath, true),
                     FileNameOf(iwadPath, true), RecordedAddFiles(settings, mode)};
}
