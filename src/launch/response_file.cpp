#include "launch/response_file.h"

#include "launch/game_slots.h"
#include "settings/settings.h"
#include "util/paths.h"
#include "util/text.h"

#include <cstdarg>
#include <sstream>

namespace {

constexpr size_t kLineLimit = 1023; // characters of a line, its line feed included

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
            if (!IsBlank(row.text()) && (row.defaultString == nullptr ||
                                         !EqualsIgnoringCase(row.text(), row.defaultString)))
                WriteArgLine(file, "%s \"%s\"", row.argument, row.text().c_str());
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

void WriteDemoTail(std::ostream& file, const LmpInfo& demo) {
    if (demo.iwad)
        WriteArgLine(file, "-IWAD %s", DemoFileNames(FileNameOf(*demo.iwad, true)).c_str());
    WriteArgLine(file, "-playdemo %s", DemoFileNames(demo.filename).c_str());
    if (demo.windowed & 1)
        WriteArgLine(file, "-win");
    if (demo.pwads)
        WriteArgLine(file, "-file %s", DemoFileNames(*demo.pwads).c_str());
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
                       bool skipSingleMap) {
    // The engine runs in the IWAD's directory, so the name alone is enough.
    if (demo == nullptr || !demo->iwad)
        WriteArgLine(file, "-IWAD %s", FileNameOf(CurrentIwadPath(), true).c_str());

    const bool server = multiplayer && cfg_mppage != 0;
    if (!multiplayer && demo == nullptr) {
        if (cfg_spusecmdline != 0 && !cfg_spcmdline.empty())
            WriteArgLine(file, "%s", cfg_spcmdline.c_str());
        if (cfg_spuseaddfiles != 0 && !cfg_spaddfiles.empty())
            WriteArgLine(file, "-file %s", cfg_spaddfiles.c_str());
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
        WriteArgLine(file, "-config %s.cfg", FirstCharacters(cfg_configfile, 8).c_str());

    if (demo != nullptr)
        WriteDemoTail(file, *demo);
    else if (multiplayer)
        WriteMultiplayerTail(file, server);
}
