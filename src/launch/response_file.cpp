#include "launch/response_file.h"

#include "launch/game_slots.h"
#include "settings/settings.h"
#include "util/paths.h"
#include "util/text.h"

#include <cstdarg>
#include <sstream>

namespace {

constexpr size_t kLineLimit = 1023; // characters of a line, its line feed included

// The IWAD's folder while the response file of an engine that runs in another folder is written.
std::optional<std::string> g_iwadFolder;

// A file name as the engine finds it from its own folder: when that is not the IWAD's, a name
// relative to the IWAD's folder is made full.
std::string FullName(const std::string& name) {
    if (!g_iwadFolder || name.empty() || name[0] == '/')
        return name;
    return JoinPath(*g_iwadFolder, name);
}

// FullName, in double quotes when the folder put a blank into it.
std::string ForEngine(const std::string& name) {
    const std::string full = FullName(name);
    return full == name || full.find(' ') == std::string::npos ? full : '"' + full + '"';
}

// A blank-separated list of names, each through `map`; the text as it is when the engine runs in
// the IWAD's folder.
std::string NamesForEngine(const std::string& names, std::string (*map)(const std::string&)) {
    if (!g_iwadFolder)
        return names;
    std::istringstream words(names);
    std::string mapped;
    for (std::string word; words >> word;)
        mapped += (mapped.empty() ? "" : " ") + map(word);
    return mapped;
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
        else if (row.number() != row.defaultInt)
            WriteArgLine(file, "%s", row.argument);
        break;
    case CMD_TABLE:
        if (!isString && row.number() >= 0 && row.number() <= 3 &&
            row.argumentTable[static_cast<size_t>(row.number())] != nullptr)
            WriteArgLine(file, "%s", row.argumentTable[static_cast<size_t>(row.number())]);
        break;
    case CMD_PARAM:
        if (isString) {
            // The server's add-on files: one quoted value, their names inside it made full.
            const std::string value =
                &row.text() == &cfg_svaddfiles ? NamesForEngine(row.text(), FullName) : row.text();
            if (!IsBlank(row.text()) && (row.defaultString == nullptr ||
                                         !EqualsIgnoringCase(row.text(), row.defaultString)))
                WriteArgLine(file, "%s \"%s\"", row.argument, value.c_str());
        } else if (row.number() != row.defaultInt) {
            WriteArgLine(file, "%s %d", row.argument, row.number());
        }
        break;
    case CMD_VALUE:
        if (!isString)
            ErrorBox("CMD_VALUE debug!");
        else if (!IsBlank(row.text()))
            WriteArgLine(file, "%s", row.text().c_str());
        break;
    default:
        break;
    }
}

// The demo's IWAD as the engine is to find it: by the full path of the slot it matched when the
// engine runs in another folder.
std::string DemoIwad(const std::string& iwad) {
    if (g_iwadFolder) {
        if (const std::optional<std::string> slot = FindIwadSlot(iwad))
            return ForEngine(FileNameOf(*slot, true));
    }
    return DemoFileNames(FileNameOf(iwad, true));
}

void WriteDemoTail(std::ostream& file, const LmpInfo& demo) {
    if (demo.iwad)
        WriteArgLine(file, "-IWAD %s", DemoIwad(*demo.iwad).c_str());
    WriteArgLine(file, "-playdemo %s", DemoFileNames(demo.filename).c_str());
    if (demo.windowed & 1)
        WriteArgLine(file, "-win");
    if (demo.pwads)
        WriteArgLine(file, "-file %s",
                     NamesForEngine(DemoFileNames(*demo.pwads), ForEngine).c_str());
}

void WriteMultiplayerTail(std::ostream& file, bool server) {
    if (cfg_mprecorddemo != 0)
        WriteArgLine(file, "-record tempdemo");
    if (cfg_mpsplitscreen != 0)
        WriteArgLine(file, "-splitscreen");
    if (!server) {
        // With no address the engine looks for a server on the local network.
        WriteArgLine(file, "-connect %s", cfg_clconnect > 0 ? cfg_cltxtipaddress.c_str() : "");
        return;
    }
    if (cfg_svchktimelimit != 0)
        WriteArgLine(file, "-timer %d", cfg_svtimelimit);
    if (cfg_svchkfraglimit != 0)
        WriteArgLine(file, "+fraglimit %d", cfg_svfraglimit);
}

} // namespace

void WriteArgLine(std::ostream& file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = FormatBounded(kLineLimit, format, args);
    va_end(args);
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    line += '\n';
    file.write(line.data(), static_cast<std::streamsize>(line.size()));
}

std::string DemoFileNames(const std::string& text) {
    std::string unquoted;
    for (char c : text) {
        if (c != '"')
            unquoted += c;
    }
    std::istringstream words(unquoted);
    std::string names;
    for (std::string word; words >> word;) {
        if (!names.empty())
            names += ' ';
        if (word[0] == '-' || word[0] == '+' || word[0] == '@')
            names += "./";
        names += word;
    }
    return names;
}

void WriteArgumentFile(std::ostream& file, const LmpInfo* demo, bool multiplayer,
                       bool skipSingleMap, const std::optional<std::string>& iwadFolder) {
    g_iwadFolder = iwadFolder;
    // When the engine runs in the IWAD's directory, the name alone is enough.
    if (demo == nullptr || !demo->iwad)
        WriteArgLine(file, "-IWAD %s", ForEngine(FileNameOf(CurrentIwadPath(), true)).c_str());

    const bool server = multiplayer && cfg_mppage != 0;
    if (!multiplayer && demo == nullptr) {
        if (cfg_spusecmdline != 0 && !cfg_spcmdline.empty())
            WriteArgLine(file, "%s", cfg_spcmdline.c_str());
        if (cfg_spuseaddfiles != 0 && !cfg_spaddfiles.empty())
            WriteArgLine(file, "-file %s", NamesForEngine(cfg_spaddfiles, ForEngine).c_str());
    }

    for (const SettingEntry& row : SettingsTable()) {
        if (skipSingleMap && (row.flags & CMD_SINGLEMAP) != 0)
            continue;
        if (!ModeAllows(row.flags, multiplayer, server))
            continue;
        if (demo != nullptr && (row.flags & CMD_DEMO) == 0)
            continue;
        WriteRow(file, row);
    }

    if (cfg_originalwpn == 0 && demo == nullptr)
        WriteArgLine(file, "+weaponpref %s", cfg_weaponorder.c_str());
    // A name that starts with a blank or a control character means no configuration file.
    if (!cfg_configfile.empty() && static_cast<unsigned char>(cfg_configfile[0]) > 32)
        WriteArgLine(file, "-config %.8s.cfg", cfg_configfile.c_str());

    if (demo != nullptr)
        WriteDemoTail(file, *demo);
    else if (multiplayer)
        WriteMultiplayerTail(file, server);
    g_iwadFolder.reset();
}
