#include "launch/response_file.h"

#include "launch/game_slots.h"
#include "settings/settings.h"
#include "util/paths.h"
#include "util/text.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>

namespace {

constexpr size_t kLineLimit = 1023; // characters of a line, its line feed included

// The IWAD's folder while the response file of an engine that runs in another folder is written.
std::optional<std::string> g_iwadFolder;

// A file name as the engine finds it from its own folder: while the response file of an engine
// that runs elsewhere is written, a name relative to the IWAD's folder is made full.
std::string FullName(const std::string& name) {
    if (!g_iwadFolder || name.empty() || name[0] == '/')
        return name;
    return JoinPath(*g_iwadFolder, name);
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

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
std::string JoinedFileNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += ' ';
        joined += ResponseFileName(FullName(name));
    }
    return joined;
}

// The IWAD a playback names: the file of the slot the demo's IWAD text matches, by its name on
// disk. Without a match (a launch refuses that before writing) the demo's own text stands.
std::string DemoIwadFileName(const std::string& iwad) {
    const std::optional<std::string> slot = FindIwadSlot(iwad);
    return slot ? FileNameOf(*slot, true) : AsDemoFileName(FileNameOf(iwad, true));
}

// A name that starts with a blank or a control character means no configuration file; the name
// is cut to eight characters.
std::optional<std::string> ConfigFileName() {
    if (TheSettings().configfile.empty() ||
        static_cast<unsigned char>(TheSettings().configfile[0]) <= 32)
        return std::nullopt;
    return FirstCharacters(TheSettings().configfile, 8) + ".cfg";
}

bool IsServerFiles(const SettingEntry& row) {
    return row.type() == SETTING_STRING && row.member == SettingMember(&Settings::svaddfiles);
}

// The server's add-on files: each name an argument of its own, in double quotes.
void WriteServerFiles(std::ostream& file, const char* option, const std::string& text) {
    std::string names;
    for (const std::string& name : SplitFileNames(text))
        names += ' ' + ResponseFileName(FullName(name), true);
    if (!names.empty())
        WriteArgLine(file, "%s%s", option, names.c_str());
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

void WriteRow(std::ostream& file, const SettingEntry& row) {
    const bool isString = row.type() == SETTING_STRING;
    switch (row.flags & CMD_KIND_MASK) {
    case CMD_BOOL:
        if (isString)
            ErrorBox("CMD_BOOL not support string values! debug!");
        else if (row.number(TheSettings()) != row.defaultInt)
            WriteArgLine(file, "%s", row.argument);
        break;
    case CMD_TABLE:
        if (!isString && row.number(TheSettings()) >= 0 && row.number(TheSettings()) <= 3 &&
            row.argumentTable[static_cast<size_t>(row.number(TheSettings()))] != nullptr)
            WriteArgLine(file, "%s",
                         row.argumentTable[static_cast<size_t>(row.number(TheSettings()))]);
        break;
    case CMD_PARAM:
        if (isString) {
            if (!IsBlank(row.text(TheSettings())) &&
                (row.defaultString == nullptr ||
                 !EqualsIgnoringCase(row.text(TheSettings()), row.defaultString))) {
                if (IsServerFiles(row))
                    WriteServerFiles(file, row.argument, row.text(TheSettings()));
                else
                    WriteArgLine(file, "%s \"%s\"", row.argument,
                                 WithoutQuotes(row.text(TheSettings())).c_str());
            }
        } else if (row.number(TheSettings()) != row.defaultInt) {
            WriteArgLine(file, "%s %d", row.argument, row.number(TheSettings()));
        }
        break;
    case CMD_VALUE:
        if (!isString)
            ErrorBox("CMD_VALUE debug!");
        else if (!IsBlank(row.text(TheSettings())))
            WriteArgLine(file, "%s", row.text(TheSettings()).c_str());
        break;
    default:
        break;
    }
}

void WriteDemoTail(std::ostream& file, const LmpInfo& demo) {
    if (const std::optional<std::string> iwad = DemoIwad(&demo))
        WriteArgLine(file, "-IWAD %s", ResponseFileName(FullName(DemoIwadFileName(*iwad))).c_str());
    // The launcher's own absolute path: one name, whatever it holds.
    WriteArgLine(file, "-playdemo %s", ResponseFileName(demo.filename).c_str());
    if (demo.windowed & 1)
        WriteArgLine(file, "-win");
    const std::string pwads = demo.pwads ? DemoFileNames(*demo.pwads) : std::string();
    if (!pwads.empty())
        WriteArgLine(file, "-file %s", pwads.c_str());
}

void WriteMultiplayerTail(std::ostream& file, bool server) {
    if (TheSettings().mprecorddemo != 0)
        WriteArgLine(file, "-record tempdemo");
    if (TheSettings().mpsplitscreen != 0)
        WriteArgLine(file, "-splitscreen");
    if (!server) {
        // With no address the engine looks for a server on the local network.
        WriteArgLine(file, "-connect %s",
                     TheSettings().clconnect > 0 ? TheSettings().cltxtipaddress.c_str() : "");
        return;
    }
    if (TheSettings().svchktimelimit != 0)
        WriteArgLine(file, "-timer %d", TheSettings().svtimelimit);
    if (TheSettings().svchkfraglimit != 0)
        WriteArgLine(file, "+fraglimit %d", TheSettings().svfraglimit);
}

} // namespace

void WriteArgLine(std::ostream& file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = OnOneLine(FormatBounded(kLineLimit, format, args));
    va_end(args);
    line += '\n';
    file.write(line.data(), static_cast<std::streamsize>(line.size()));
}

std::string DemoFileNames(const std::string& text) {
    return JoinedFileNames(DemoFileNameList(text));
}

std::string ResponseFileName(const std::string& name, bool quoted) {
    if (quoted || std::any_of(name.begin(), name.end(), IsSpace))
        return '"' + name + '"';
    return name;
}

std::vector<std::string> SplitFileNames(const std::string& text) {
    std::vector<std::string> names;
    std::string name;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted || !IsSpace(c)) {
            name += c;
        } else if (!name.empty()) {
            names.push_back(name);
            name.clear();
        }
    }
    if (!name.empty())
        names.push_back(name);
    return names;
}

bool CanPassFileName(const std::string& name) {
    return name.find_first_of("\"\n\r") == std::string::npos;
}

void ReportUnpassableName(const std::string& name, const char* consequence) {
    ErrorBox("The file name '%s' holds a double quote or a line break, which cannot be passed to "
             "the engine.\r\n%s",
             name.c_str(), consequence);
}

std::optional<std::string> DemoIwad(const LmpInfo* demo) {
    if (demo == nullptr || !demo->iwad || demo->iwad->empty())
        return std::nullopt;
    return demo->iwad;
}

bool CheckResponseFileNames(const std::string& iwadPath, const LmpInfo* demo, bool multiplayer) {
    std::vector<std::string> names = {FileNameOf(iwadPath, true)};
    if (const std::optional<std::string> config = ConfigFileName())
        names.push_back(*config);
    if (demo != nullptr) {
        names.push_back(demo->filename);
        if (demo->pwads) {
            for (const std::string& name : DemoFileNameList(*demo->pwads))
                names.push_back(name);
        }
    } else if (multiplayer && TheSettings().mppage != 0) {
        for (const std::string& name : SplitFileNames(TheSettings().svaddfiles))
            names.push_back(name);
    }
    for (const std::string& name : names) {
        if (!CanPassFileName(name)) {
            ReportUnpassableName(name, demo != nullptr ? "The demo is not played."
                                                       : "The game is not started.");
            return false;
        }
    }
    return true;
}

void WriteArgumentFile(std::ostream& file, const LmpInfo* demo, LaunchMode mode,
                       const std::optional<std::string>& iwadFolder) {
    g_iwadFolder = iwadFolder;
    // When the engine runs in the IWAD's directory, the name alone is enough.
    if (!DemoIwad(demo))
        WriteArgLine(file, "-IWAD %s",
                     ResponseFileName(FullName(FileNameOf(CurrentIwadPath(), true))).c_str());

    const bool multiplayer = mode == LaunchMode::Multiplayer;
    const bool server = multiplayer && TheSettings().mppage != 0;
    if (!multiplayer && demo == nullptr) {
        if (TheSettings().spusecmdline != 0 && !TheSettings().spcmdline.empty())
            WriteArgLine(file, "%s", TheSettings().spcmdline.c_str());
        // As typed, unless its names must be made full.
        if (TheSettings().spuseaddfiles != 0 && !TheSettings().spaddfiles.empty())
            WriteArgLine(file, "-file %s",
                         (g_iwadFolder ? JoinedFileNames(SplitFileNames(TheSettings().spaddfiles))
                                       : TheSettings().spaddfiles)
                             .c_str());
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
        WriteRow(file, row);
    }

    if (TheSettings().originalwpn == 0 && demo == nullptr)
        WriteArgLine(file, "+weaponpref %s", TheSettings().weaponorder.c_str());
    if (const std::optional<std::string> config = ConfigFileName())
        WriteArgLine(file, "-config %s", ResponseFileName(*config).c_str());

    if (demo != nullptr)
        WriteDemoTail(file, *demo);
    else if (multiplayer)
        WriteMultiplayerTail(file, server);
    g_iwadFolder.reset();
}
