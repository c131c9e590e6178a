/*
 * Decides what a launch will do before any engine runs. GatherLaunchFacts looks up the IWAD and
 * its game folder; PlanLaunch then turns settings, request and those facts into a plan of program,
 * arguments, response text, recording and messages. CarryOut acts on that plan, and the stream
 * operators print it as text. Messages gather in the order they are told, and a refusal adds its
 * own message and ends the planning before `starts` is set.
 */
#include "launch/launch_plan.h"

#include "launch/engine_choice.h"
#include "launch/game_folder.h"
#include "launch/response_file.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/paths.h"

#include <utility>

namespace {

using platform::MessageIcon;

// What the new demo dialog stores as the recording's add-on files.
std::string RecordedAddFiles(const Settings& settings, LaunchMode mode) {
    if (mode == LaunchMode::Multiplayer)
        return settings.mppage == 1 ? settings.svaddfiles : std::string();
    return settings.spuseaddfiles != 0 ? settings.spaddfiles : std::string();
}

bool Records(const Settings& settings, LaunchMode mode) {
    // Plain and Playback launches match neither line, so they record nothing whatever the two
    // settings hold.
    return (mode == LaunchMode::Multiplayer && settings.mprecorddemo != 0) ||
           (mode == LaunchMode::SingleMap && settings.sprecorddemo != 0);
}

} // namespace

LaunchFacts GatherLaunchFacts(const Settings& settings, const LaunchRequest& request,
                              FolderUse use) {
    LaunchFacts facts;
    facts.iwad = FindLaunchIwad(settings, request.demo ? &*request.demo : nullptr);
    // PlanLaunch refuses on the same flag before it reads the folder fields, so they may stay at
    // their defaults.
    if (facts.iwad.inNoSlot)
        return facts; // refused: no folder to look at
    GameFolderFacts folder = FindGameFolder(facts.iwad.path, use == FolderUse::Make);
    facts.iwadFolderWritable = folder.isIwadFolder;
    facts.gameFolder = std::move(folder.folder);
    facts.folderProblem = std::move(folder.problem);
    return facts;
}

LaunchPlan PlanLaunch(const Settings& settings, const LaunchRequest& request,
                      const LaunchFacts& facts) {
    LaunchPlan plan;
    const LmpInfo* demo = request.demo ? &*request.demo : nullptr;
    const char* notLaunched = demo != nullptr
                                  ? platform::Translate("Messages", "The demo is not played.")
                                  : platform::Translate("Messages", "The game is not started.");
    // Moves the whole plan out, messages gathered so far included, so each call has to be returned
    // at once and `plan` not touched afterwards.
    const auto refused = [&plan](std::string text, MessageIcon icon) {
        plan.messages.push_back({std::move(text), icon});
        return std::move(plan);
    };

    // Told but not refused: slot 0's path is already in the facts, and planning goes on with it.
    if (facts.iwad.badSelection)
        plan.messages.push_back(
            {platform::Translate("Messages", kBadSelectionMessage), MessageIcon::Error});
    if (facts.iwad.inNoSlot) {
        return refused(
            FormatErrorText(
                platform::Translate("Messages",
                                    "The specified IWAD '%s' is not found in the Game "
                                    "directories\r\n(note: the IWAD file specified in the demo "
                                    "should have an '.wad' extension)"),
                facts.iwad.path.c_str()),
            MessageIcon::Error);
    }

    // Run elsewhere, the engine is told where the game's own files are, by their full paths.
    const std::optional<std::string> iwadFolder =
        facts.iwadFolderWritable ? std::nullopt
                                 : std::optional<std::string>(DirectoryOf(facts.iwad.path));
    const EngineChoice engine = ChooseEngine(settings, demo);
    ResponseFileText response = ComposeResponseFile(settings, demo, request.mode, facts.iwad,
                                                    iwadFolder, OptionSetOf(engine.engine.options));
    plan.responseText = std::move(response.text);
    plan.workingFolder = facts.gameFolder;
    // With the IWAD in /data/g and the engine run elsewhere, a program bin/e becomes /data/g/bin/e
    // below; a path starting with '/' or an empty one stays as it is.
    plan.program = engine.engine.program;
    // An engine path given relative to the game folder names a file beside the game's data.
    if (iwadFolder && !plan.program.empty() && plan.program[0] != '/')
        plan.program = JoinPath(*iwadFolder, plan.program);
    plan.pass = engine.engine.pass;
    // On the command line, the file's arguments as the engine would read them from it; the file
    // is written all the same, for the player to see what runs.
    plan.arguments = plan.pass == OptionPass::CommandLine
                         ? ResponseFileArguments(plan.responseText)
                         : std::vector<std::string>{std::string("@") + kResponseFileName};
    // The engine's name is kept whole even past the 12 characters the demo info dialog allows: a
    // cut name would name a program that does not exist when the demo is played back.
    if (Records(settings, request.mode)) {
        // CarryOut compares the write time of this same path before and after the run, so both
        // must use kRecordingName in the game folder.
        plan.recording = Recording{
            JoinPath(facts.gameFolder, kRecordingName), FileNameOf(settings.programpath, true),
            FileNameOf(facts.iwad.path, true), RecordedAddFiles(settings, request.mode)};
    }

    // These checks come once program, arguments and recording are filled in, so a plan refused
    // from here on still shows them. The first refusal wins, and later checks are not told.
    if (response.unpassable)
        return refused(UnpassableNameText(*response.unpassable, notLaunched), MessageIcon::Error);
    if (facts.folderProblem)
        return refused(*facts.folderProblem, MessageIcon::Warning);
    if (iwadFolder && !CanPassFileName(*iwadFolder))
        return refused(UnpassableNameText(*iwadFolder, notLaunched), MessageIcon::Error);
    // Table errors do not refuse the launch, and they come before the next check so that they are
    // told even when it refuses. The "%s" keeps a percent sign in an error from being read as a
    // format.
    for (const std::string& error : response.tableErrors)
        plan.messages.push_back({FormatErrorText("%s", error.c_str()), MessageIcon::Error});
    if (response.unfit)
        return refused(UnfitNameText(*response.unfit, notLaunched), MessageIcon::Error);
    // `engine` already holds the one played instead, so this warns and goes on.
    if (engine.asked) {
        plan.messages.push_back(
            {Format(
                 platform::Translate(
                     "Messages",
                     "The demo asks for the engine '%s', which is not one of the engines set up in "
                     "Game Mode...\r\nThe demo is played with %s"),
                 engine.asked->c_str(), engine.engine.program.c_str()),
             MessageIcon::Warning});
    }
    if (demo != nullptr) {
        for (const std::string& name : demo->refusedFiles) {
            plan.messages.push_back(
                {Format(
                     platform::Translate(
                         "Messages",
                         "The demo names the add-on file '%s', which is not a bare file name.\r\n"
                         "It is not passed."),
                     name.c_str()),
                 MessageIcon::Warning});
        }
    }
    // Reached only when no check refused; CarryOut tells the messages either way but runs nothing
    // without this.
    plan.starts = true;
    return plan;
}

std::ostream& operator<<(std::ostream& out, const Recording& recording) {
    return out << "{path " << recording.path << ", exe " << recording.exe << ", iwad "
               << recording.iwad << ", pwads " << recording.pwads << "}";
}

std::ostream& operator<<(std::ostream& out, const LaunchPlan& plan) {
    out << (plan.starts ? "starts" : "refused") << "\n";
    for (const PlanMessage& message : plan.messages)
        out << "message " << message << "\n";
    out << "program: " << plan.program;
    if (plan.pass != OptionPass::ResponseFile)
        out << " (" << PassKey(plan.pass) << ")";
    out << "\narguments:";
    for (const std::string& argument : plan.arguments)
        out << " " << argument;
    out << "\nworking folder: " << plan.workingFolder << "\nrecording: ";
    if (plan.recording)
        out << *plan.recording;
    else
        out << "none";
    // Last, as its own line breaks would blur where a following field starts.
    return out << "\nresponse file:\n" << plan.responseText;
}
