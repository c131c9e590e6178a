#include "launch/response_file.h"

#include "launch/game_slots.h"
#include "settings/settings.h"
#include "util/paths.h"
#include "util/text.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t kLineLimit = 1023; // bytes of a line the engine reads, its line feed included
constexpr size_t kLineBytes = kLineLimit - 1;

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A name in a list of file names, and where it ends in the list's text (after its closing quote).
struct NameRun {
    std::string name;
    size_t end;
};

// The names as the engine reads them (see SplitFileNames), each with its end.
std::vector<NameRun> NameRuns(std::string_view text) {
    std::vector<NameRun> runs;
    std::string name;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted || !IsSpace(c)) {
            name += c;
        } else if (!name.empty()) {
            runs.push_back({std::move(name), i});
            name.clear();
        }
    }
    if (!name.empty())
        runs.push_back({std::move(name), text.size()});
    return runs;
}

// Appends `line` (on one line already) and its line feed, cut to whole characters within the
// engine's line.
void WriteLine(std::ostream& file, std::string_view line) {
    std::string whole(WholeCharactersWithin(line, kLineBytes));
    whole += '\n';
    file.write(whole.data(), static_cast<std::streamsize>(whole.size()));
}

// Where a name is checked among the others: the IWAD's is reported first, then the
// configuration's, then the others in the order they are written.
enum NameRank { kIwadName, kConfigName, kOtherName };

// One response file being written: its lines, and what keeps a launch from using them.
class Writer {
  public:
    explicit Writer(std::optional<std::string> iwadFolder) : m_iwadFolder(std::move(iwadFolder)) {}

    std::ostream& file() { return m_file; }
    bool namesMadeFull() const { return m_iwadFolder.has_value(); }

    // A file name as the engine finds it from its own folder: for an engine that runs
    // elsewhere, a name relative to the IWAD's folder is made full. The name as given is
    // checked to be passable.
    std::string Name(const std::string& name, NameRank rank = kOtherName) {
        Check(name, rank);
        if (!m_iwadFolder || name.empty() || name[0] == '/')
            return name;
        return JoinPath(*m_iwadFolder, name);
    }

    void Check(const std::string& name, NameRank rank = kOtherName) {
        if (!CanPassFileName(name) && (!m_result.unpassable || rank < m_unpassableRank)) {
            m_result.unpassable = name;
            m_unpassableRank = rank;
        }
    }

    // Appends a line that names files: an option and its names. Cut, it would hand the engine
    // a name that is not the file's (part of it, a quote left open), so a line too long for the
    // engine is left out instead, and its first name that does not fit is kept for the launch
    // to refuse. As a printf "%s" would, a NUL ends the text.
    void NamesLine(const std::string& text) {
        const std::string line = OnOneLine(text.substr(0, text.find('\0')));
        if (line.size() > kLineBytes) {
            for (const NameRun& run : NameRuns(line)) {
                if (run.end > kLineBytes) {
                    if (!m_result.unfit)
                        m_result.unfit = run.name;
                    return;
                }
            }
        }
        WriteLine(m_file, line); // what is past the limit names no file
    }

    void TableError(std::string text) { m_result.tableErrors.push_back(std::move(text)); }

    ResponseFileText Result() {
        m_result.text = m_file.str();
        return std::move(m_result);
    }

  private:
    const std::optional<std::string> m_iwadFolder;
    std::ostringstream m_file;
    ResponseFileText m_result;
    NameRank m_unpassableRank = kOtherName;
};

// A double-quoted value ends at the next double quote: one inside it is dropped, so that the rest
// of the value cannot become arguments of its own.
std::string WithoutQuotes(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '"')
            out += c;
    }
    return out;
}

// A name from a demo that the engine would take for an option, a console command or another
// response file still names the same file with "./" in front.
std::string AsDemoFileName(std::string name) {
    if (!name.empty() && (name[0] == '-' || name[0] == '+' || name[0] == '@'))
        name.insert(0, "./");
    return name;
}

std::vector<std::string> DemoFileNameList(const std::string& text) {
    std::vector<std::string> names = SplitFileNames(text);
    for (std::string& name : names)
        name = AsDemoFileName(std::move(name));
    return names;
}

// Names as the response file carries them (made full where needed), joined by blanks.
std::string JoinedFileNames(Writer& writer, const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += ' ';
        joined += ResponseFileName(writer.Name(name));
    }
    return joined;
}

// The IWAD by its name on disk: the file of the slot the launch uses. A demo's IWAD that no slot
// holds (a launch refuses that) is written as the demo's own text.
std::string IwadFileName(const LaunchIwad& iwad) {
    return iwad.inNoSlot ? AsDemoFileName(FileNameOf(iwad.path, true))
                         : FileNameOf(iwad.path, true);
}

// A name that starts with a blank or a control character means no configuration file; the name
// is cut to eight characters.
std::optional<std::string> ConfigFileName(const Settings& settings) {
    if (settings.configfile.empty() || static_cast<unsigned char>(settings.configfile[0]) <= 32)
        return std::nullopt;
    return FirstCharacters(settings.configfile, 8) + ".cfg";
}

bool IsServerFiles(const SettingEntry& row) {
    return row.type() == SETTING_STRING && row.member == SettingMember(&Settings::svaddfiles);
}

// The server's add-on files: each name an argument of its own, in double quotes.
void WriteServerFiles(Writer& writer, const char* option, const std::string& text) {
    std::string names;
    for (const std::string& name : SplitFileNames(text))
        names += ' ' + ResponseFileName(writer.Name(name), true);
    if (!names.empty())
        writer.NamesLine(option + names);
}

bool ModeAllows(uint32_t flags, bool multiplayer, bool server) {
    switch (flags & CMD_MODE_MASK) {
    case CMD_ALWAYS:
        return true;
    case CMD_CLIENT:
        return multiplayer && !server;
    case CMD_SERVER:
        return multiplayer && server;
    default: // CMD_NOMULTI
        return !multiplayer;
    }
}

void WriteRow(Writer& writer, const Settings& settings, const SettingEntry& row) {
    std::ostream& file = writer.file();
    const bool isString = row.type() == SETTING_STRING;
    switch (row.flags & CMD_KIND_MASK) {
    case CMD_BOOL:
        if (isString)
            writer.TableError("CMD_BOOL not support string values! debug!");
        else if (row.number(settings) != row.defaultInt)
            WriteArgLine(file, "%s", row.argument);
        break;
    case CMD_TABLE:
        if (!isString && row.number(settings) >= 0 && row.number(settings) <= 3 &&
            row.argumentTable[static_cast<size_t>(row.number(settings))] != nullptr)
            WriteArgLine(file, "%s", row.argumentTable[static_cast<size_t>(row.number(settings))]);
        break;
    case CMD_PARAM:
        if (isString) {
            if (!IsBlank(row.text(settings)) &&
                (row.defaultString == nullptr ||
                 !EqualsIgnoringCase(row.text(settings), row.defaultString))) {
                if (IsServerFiles(row))
                    WriteServerFiles(writer, row.argument, row.text(settings));
                else
                    WriteArgLine(file, "%s \"%s\"", row.argument,
                                 WithoutQuotes(row.text(settings)).c_str());
            }
        } else if (row.number(settings) != row.defaultInt) {
            WriteArgLine(file, "%s %d", row.argument, row.number(settings));
        }
        break;
    case CMD_VALUE:
        if (!isString)
            writer.TableError("CMD_VALUE debug!");
        else if (!IsBlank(row.text(settings)))
            WriteArgLine(file, "%s", row.text(settings).c_str());
        break;
    default:
        break;
    }
}

void WriteIwad(Writer& writer, const LaunchIwad& iwad) {
    // When the engine runs in the IWAD's directory, the name alone is enough.
    writer.NamesLine("-IWAD " + ResponseFileName(writer.Name(IwadFileName(iwad), kIwadName)));
}

void WriteDemoTail(Writer& writer, const LmpInfo& demo, const LaunchIwad& iwad) {
    if (DemoIwad(&demo))
        WriteIwad(writer, iwad);
    // The launcher's own absolute path: one name, whatever it holds.
    writer.Check(demo.filename);
    writer.NamesLine("-playdemo " + ResponseFileName(demo.filename));
    if (demo.windowed & 1)
        WriteArgLine(writer.file(), "-win");
    if (demo.pwads)
        writer.NamesLine("-file " + JoinedFileNames(writer, DemoFileNameList(*demo.pwads)));
}

void WriteMultiplayerTail(std::ostream& file, const Settings& settings, bool server) {
    if (settings.mprecorddemo != 0)
        WriteArgLine(file, "-record tempdemo");
    if (settings.mpsplitscreen != 0)
        WriteArgLine(file, "-splitscreen");
    if (!server) {
        // With no address the engine looks for a server on the local network.
        WriteArgLine(file, "-connect %s",
                     settings.clconnect > 0 ? settings.cltxtipaddress.c_str() : "");
        return;
    }
    if (settings.svchktimelimit != 0)
        WriteArgLine(file, "-timer %d", settings.svtimelimit);
    if (settings.svchkfraglimit != 0)
        WriteArgLine(file, "+fraglimit %d", settings.svfraglimit);
}

} // namespace

void WriteArgLine(std::ostream& file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // Formatted whole, so that the cut below falls between characters.
    const std::string text =
        FormatBounded(length > 0 ? static_cast<size_t>(length) + 1 : 1, format, args);
    va_end(args);
    WriteLine(file, OnOneLine(text));
}

std::string DemoFileNames(const std::string& text) {
    Writer writer(std::nullopt);
    return JoinedFileNames(writer, DemoFileNameList(text));
}

std::string ResponseFileName(const std::string& name, bool quoted) {
    if (quoted || std::any_of(name.begin(), name.end(), IsSpace))
        return '"' + name + '"';
    return name;
}

std::vector<std::string> SplitFileNames(const std::string& text) {
    std::vector<std::string> names;
    for (NameRun& run : NameRuns(text))
        names.push_back(std::move(run.name));
    return names;
}

bool CanPassFileName(const std::string& name) {
    return name.find_first_of("\"\n\r") == std::string::npos;
}

std::string UnpassableNameText(const std::string& name, const char* consequence) {
    return FormatErrorText("The file name '%s' holds a double quote or a line break, which cannot "
                           "be passed to the engine.\r\n%s",
                           name.c_str(), consequence);
}

void ReportUnpassableName(const std::string& name, const char* consequence) {
    platform::ShowMessageBox(UnpassableNameText(name, consequence), platform::MessageIcon::Error);
}

std::string UnfitNameText(const std::string& name, const char* consequence) {
    // Whole: the name may be long.
    return "The file name '" + name +
           "' does not fit on its line of the response file: a line holds at most " +
           std::to_string(kLineBytes) + " bytes.\r\n" + consequence;
}

ResponseFileText ComposeResponseFile(const Settings& settings, const LmpInfo* demo, LaunchMode mode,
                                     const LaunchIwad& iwad,
                                     const std::optional<std::string>& iwadFolder) {
    Writer writer(iwadFolder);
    std::ostream& file = writer.file();
    if (!DemoIwad(demo))
        WriteIwad(writer, iwad);

    const bool multiplayer = mode == LaunchMode::Multiplayer;
    const bool server = multiplayer && settings.mppage != 0;
    if (!multiplayer && demo == nullptr) {
        if (settings.spusecmdline != 0 && !settings.spcmdline.empty())
            WriteArgLine(file, "%s", settings.spcmdline.c_str());
        // As typed, unless its names must be made full.
        if (settings.spuseaddfiles != 0 && !settings.spaddfiles.empty()) {
            const std::vector<std::string> names = SplitFileNames(settings.spaddfiles);
            if (writer.namesMadeFull()) {
                writer.NamesLine("-file " + JoinedFileNames(writer, names));
            } else {
                for (const std::string& name : names)
                    writer.Check(name);
                writer.NamesLine("-file " + settings.spaddfiles);
            }
        }
    }

    for (const SettingEntry& row : SettingsTable()) {
        // The single map dialog's own settings stay out of a plain launch and a playback.
        if ((mode == LaunchMode::Plain || mode == LaunchMode::Playback) &&
            (row.flags & CMD_SINGLEMAP) != 0)
            continue;
        if (!ModeAllows(row.flags, multiplayer, server))
            continue;
        if (demo != nullptr && (row.flags & CMD_DEMO) == 0)
            continue;
        WriteRow(writer, settings, row);
    }

    if (settings.originalwpn == 0 && demo == nullptr)
        WriteArgLine(file, "+weaponpref %s", settings.weaponorder.c_str());
    if (const std::optional<std::string> config = ConfigFileName(settings)) {
        writer.Check(*config, kConfigName);
        writer.NamesLine("-config " + ResponseFileName(*config));
    }

    if (demo != nullptr)
        WriteDemoTail(writer, *demo, iwad);
    else if (multiplayer)
        WriteMultiplayerTail(file, settings, server);
    return writer.Result();
}
