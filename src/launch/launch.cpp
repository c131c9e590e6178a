#include "launch/launch.h"

#include "demos/new_demo_dialog.h"
#include "launch/game_folder.h"
#include "launch/game_slots.h"
#include "launch/joystick_service.h"
#include "launch/response_file.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/paths.h"

#include <fstream>
#include <optional>
#include <string>

// The game directory and the engine path are whole strings: a path of any length is kept as it
// is and handed to the system, which refuses what it cannot use.

namespace {

constexpr const char* kResponseFile = "zarnargs.tmp";

// Writes the response file into the current directory; false when it could not be created.
bool WriteResponseFile(const LmpInfo* demo, int multiplayer, int skipSingleMap,
                       const std::optional<std::string>& iwadFolder) {
    std::ofstream file(kResponseFile, std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        ReportLastError("Launch: CreateFile FAILED, unable to pass arguments");
        return false;
    }
    WriteArgumentFile(file, demo, multiplayer != 0, skipSingleMap != 0, iwadFolder);
    file.close();
    if (file.fail())
        ErrorBox("Launch: warning, CloseHandle FAILED");
    return true;
}

// A demo's EXEC text comes with the demo file: it may only name a program beside the configured
// engine, never a path of its own.
bool IsBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The program to start; none (after a message) when the demo names an engine that may not run.
std::optional<std::string> EnginePath(const LmpInfo* demo) {
    if (!demo || !demo->exe)
        return cfg_programpath;
    const std::string engineDir = DirectoryOf(cfg_programpath);
    const std::string& exe = *demo->exe;
    const std::string path = JoinPath(engineDir, exe);
    if (!IsBareFileName(exe) || !platform::IsExecutableFile(path)) {
        ErrorBox("The demo asks for the engine '%s', which is not a program in the engine's "
                 "directory %s\r\nThe demo is not played.",
                 exe.c_str(), engineDir.c_str());
        return std::nullopt;
    }
    return path;
}

// What the new demo dialog stores as the recording's add-on files.
std::string RecordedAddFiles(int multiplayer) {
    if (multiplayer != 0)
        return cfg_mppage == 1 ? cfg_svaddfiles : std::string();
    return cfg_spuseaddfiles != 0 ? cfg_spaddfiles : std::string();
}

} // namespace

void Launch(platform::ui::Form* owner, const LmpInfo* demo, int multiplayer, int skipSingleMap) {
    ReleaseDirectInput();

    std::string iwadPath;
    if (demo && demo->iwad) {
        const std::optional<std::string> slot = FindIwadSlot(*demo->iwad);
        if (!slot) {
            ErrorBox("The specified IWAD '%s' is not found in the Game directories\r\n(note: the "
                     "IWAD file specified in the demo should have an '.wad' extension)",
                     demo->iwad->c_str());
            return;
        }
        iwadPath = *slot;
    } else {
        iwadPath = CurrentIwadPath();
    }

    const std::string iwadDir = DirectoryOf(iwadPath);
    const std::optional<std::string> gameFolder = GameFolder(iwadPath);
    if (!gameFolder)
        return;
    const std::string& gameDir = *gameFolder;
    if (!platform::SetCurrentDirectory(gameDir)) {
        ReportLastError("Couldn't change current directory to selected game dir\r\n(verify the "
                        "game directories in the 'Setup' panel)");
        return;
    }
    // Run elsewhere, the engine is told where the game's own files are.
    const std::optional<std::string> iwadFolder =
        gameDir == iwadDir ? std::nullopt : std::optional<std::string>(iwadDir);
    if (!WriteResponseFile(demo, multiplayer, skipSingleMap, iwadFolder))
        return;

    const std::optional<std::string> engine = EnginePath(demo);
    if (!engine)
        return;
    const platform::ProgramRun run =
        platform::RunProgramAndWait(*engine, {std::string("@") + kResponseFile});
    if (!run.started) {
        // A run that never started recorded nothing: no new demo to name.
        platform::ShowMessageBox(
            Format("Could not start '%s'\r\n%s", engine->c_str(), run.error.c_str()),
            platform::MessageIcon::Warning);
        return;
    }
    // How the engine ended does not matter: whatever it recorded is offered below.

    if (demo)
        return;
    const bool recorded =
        multiplayer != 0 ? cfg_mprecorddemo != 0 : skipSingleMap == 0 && cfg_sprecorddemo != 0;
    if (!recorded)
        return;

    CNewDemoDlg dialog(owner);
    dialog.m_demoPath = JoinPath(gameDir, "tempdemo.lmp");
    // Kept whole even past the 12 characters the demo info dialog allows: a cut name would
    // name a program that does not exist when the demo is played back.
    dialog.m_exe = FileNameOf(cfg_programpath, true);
    dialog.m_iwad = FileNameOf(iwadPath, true);
    dialog.m_pwads = RecordedAddFiles(multiplayer);
    dialog.DoModal();
}
