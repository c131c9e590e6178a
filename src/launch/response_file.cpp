#include "launch/response_file.h"

#include "launch/game_slots.h"
#include "launch/option_sets.h"
#include "platform/translations.h"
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

using enum Option;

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
    Writer(std::optional<std::string> iwadFolder, const OptionSet& set)
        : m_iwadFolder(std::move(iwadFolder)), m_set(set) {}

    std::ostream& file() { return m_file; }
    const OptionSet& set() const { return m_set; }

    // The set's line for `option`, with `value` after it when one is given; nothing when the set
    // has no such option. `choice` picks the line of an option chosen among a few values.
    void Write(Option option, const std::optional<std::string>& value = std::nullopt,
               int choice = 0) {
        const OptionLine& line = m_set.Line(option);
        if (line.text == nullptr) {
            if (choice >= 0 && static_cast<size_t>(choice) < line.byValue.size() &&
                line.byValue[static_cast<size_t>(choice)] != nullptr)
                WriteArgLine(m_file, "%s", line.byValue[static_cast<size_t>(choice)]);
            return;
        }
        std::string_view text = line.text;
        for (size_t end; (end = text.find('\n')) != std::string_view::npos;
             text.remove_prefix(end + 1))
            WriteArgLine(m_file, "%s", std::string(text.substr(0, end)).c_str());
        std::string last(text);
        if (value)
            last += ' ' + *value;
        WriteArgLine(m_file, "%s", last.c_str());
    }

    // The set's text of an option that names files, "-file" or "-IWAD"; none when it has none.
    const char* Prefix(Option option) const { return m_set.Line(option).text; }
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
    const OptionSet& m_set;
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
void WriteServerFiles(Writer& writer, const std::string& text) {
    std::string names;
    for (const std::string& name : SplitFileNames(text))
        names += ' ' + ResponseFileName(writer.Name(name), true);
    if (!names.empty() && writer.Prefix(File) != nullptr)
        writer.NamesLine(writer.Prefix(File) + names);
}

// The option each row of the settings table that writes a line stands for.
struct RowOption {
    SettingMember member;
    Option option;
};
const RowOption kRowOptions[] = {
    {&Settings::displaymode, Render},
    {&Settings::nomouse, NoMouse},
    {&Settings::nojoystick, NoJoy},
    {&Settings::usejoystick, UseJoystick},
    {&Settings::nosound, NoSound},
    {&Settings::coopsound, CoopSound},
    {&Settings::nomusic, NoMusic},
    {&Settings::nocd, NoCd},
    {&Settings::originalwpn, OriginalWeaponSwitch},
    {&Settings::sprecorddemo, Record},
    {&Settings::spnomonsters, NoMonsters},
    {&Settings::spskill, Skill},
    {&Settings::spmap, Map},
    {&Settings::spfastmonsters, FastMonsters},
    {&Settings::sprespawnmonsters, RespawnMonsters},
    {&Settings::mpprotocol, Ipx},
    {&Settings::svmaxplayers, Server},
    {&Settings::svgamemode, GameMode},
    {&Settings::svteammode, TeamPlay},
    {&Settings::svskill, Skill},
    {&Settings::svteamdamage, TeamDamage},
    {&Settings::svnomonsters, NoMonsters},
    {&Settings::svrespawnmonsters, RespawnMonsters},
    {&Settings::svmap, Map},
    {&Settings::svaddfiles, File},
    {&Settings::svnotime, NoTime},
};

std::optional<Option> OptionOfRow(const SettingEntry& row) {
    for (const RowOption& entry : kRowOptions) {
        if (entry.member == row.member)
            return entry.option;
    }
    return std::nullopt;
}

// A text value as the response file carries it: in double quotes, none inside.
std::string Quoted(const std::string& text) {
    return '"' + WithoutQuotes(text) + '"';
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

// The row's line, in the words of the writer's option set.
void WriteRow(Writer& writer, const Settings& settings, const SettingEntry& row) {
    std::ostream& file = writer.file();
    const bool isString = row.type() == SETTING_STRING;
    const std::optional<Option> option = OptionOfRow(row);
    switch (row.flags & CMD_KIND_MASK) {
    case CMD_BOOL:
        if (isString)
            writer.TableError("CMD_BOOL not support string values! debug!");
        else if (row.number(settings) != row.defaultInt && option)
            writer.Write(*option);
        break;
    case CMD_TABLE:
        if (!isString && option)
            writer.Write(*option, std::nullopt, row.number(settings));
        break;
    case CMD_PARAM:
        if (!option)
            break;
        if (isString) {
            const std::string& text = row.text(settings);
            if (IsBlank(text) ||
                (row.defaultString != nullptr && EqualsIgnoringCase(text, row.defaultString)))
                break;
            if (IsServerFiles(row)) {
                WriteServerFiles(writer, text);
            } else if (*option != Map || writer.set().map == MapStyle::Name) {
                writer.Write(*option, Quoted(text));
            } else if (const std::optional<std::string> map = MapValue(writer.set(), text)) {
                writer.Write(*option, *map);
            }
        } else if (row.number(settings) != row.defaultInt) {
            // A choice among a few values, or a number after the option.
            if (writer.set().Line(*option).text == nullptr)
                writer.Write(*option, std::nullopt, row.number(settings));
            else
                writer.Write(*option, std::to_string(row.number(settings)));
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

// A line of an option and file names; none when the set has no such option.
void WriteNames(Writer& writer, Option option, const std::string& names) {
    if (const char* prefix = writer.Prefix(option))
        writer.NamesLine(prefix + (' ' + names));
}

void WriteIwad(Writer& writer, const LaunchIwad& iwad) {
    // When the engine runs in the IWAD's directory, the name alone is enough.
    WriteNames(writer, Iwad, ResponseFileName(writer.Name(IwadFileName(iwad), kIwadName)));
}

void WriteDemoTail(Writer& writer, const LmpInfo& demo, const LaunchIwad& iwad) {
    if (DemoIwad(&demo))
        WriteIwad(writer, iwad);
    // The launcher's own absolute path: one name, whatever it holds.
    writer.Check(demo.filename);
    WriteNames(writer, PlayDemo, ResponseFileName(demo.filename));
    if (demo.windowed & 1)
        writer.Write(Window);
    if (demo.pwads)
        WriteNames(writer, File, JoinedFileNames(writer, DemoFileNameList(*demo.pwads)));
}

void WriteMultiplayerTail(Writer& writer, const Settings& settings, bool server) {
    if (settings.mprecorddemo != 0)
        writer.Write(Record);
    if (settings.mpsplitscreen != 0)
        writer.Write(SplitScreen);
    if (!server) {
        // With no address the engine looks for a server on the local network.
        if (settings.clconnect > 0)
            writer.Write(Connect,
                         settings.cltxtipaddress.substr(0, settings.cltxtipaddress.find('\0')));
        else
            writer.Write(LanConnect);
        return;
    }
    if (settings.svchktimelimit != 0)
        writer.Write(Timer, std::to_string(settings.svtimelimit));
    if (settings.svchkfraglimit != 0)
        writer.Write(FragLimit, std::to_string(settings.svfraglimit));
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
    Writer writer(std::nullopt, OptionSets()[0]);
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

std::vector<std::string> ResponseFileArguments(const std::string& text) {
    std::vector<std::string> arguments;
    std::string argument;
    bool quoted = false, inArgument = false;
    const auto end = [&] {
        if (inArgument)
            arguments.push_back(std::move(argument));
        argument.clear();
        quoted = inArgument = false;
    };
    for (const char c : text) {
        if (c == '\n') {
            end(); // a quoted run ends with its line
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            end();
        } else {
            argument += c;
            inArgument = true;
        }
    }
    end();
    return arguments;
}

bool CanPassFileName(const std::string& name) {
    return name.find_first_of("\"\n\r") == std::string::npos;
}

std::string UnpassableNameText(const std::string& name, const char* consequence) {
    return FormatErrorText(
        platform::Translate("Messages",
                            "The file name '%s' holds a double quote or a line break, which cannot "
                            "be passed to the engine.\r\n%s"),
        name.c_str(), consequence);
}

std::string UnfitNameText(const std::string& name, const char* consequence) {
    // Whole: the name may be long.
    return Filled(platform::Translate("Messages", "The file name '%1' does not fit on its line of "
                                                  "the response file: a line holds at most %2 "
                                                  "bytes.\r\n%3"),
                  {name, std::to_string(kLineBytes), consequence});
}

ResponseFileText ComposeResponseFile(const Settings& settings, const LmpInfo* demo, LaunchMode mode,
                                     const LaunchIwad& iwad,
                                     const std::optional<std::string>& iwadFolder,
                                     const OptionSet& set) {
    Writer writer(iwadFolder, set);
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
                WriteNames(writer, File, JoinedFileNames(writer, names));
            } else {
                for (const std::string& name : names)
                    writer.Check(name);
                WriteNames(writer, File, settings.spaddfiles);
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
        writer.Write(WeaponPref, settings.weaponorder.substr(0, settings.weaponorder.find('\0')));
    if (const std::optional<std::string> config = ConfigFileName(settings)) {
        writer.Check(*config, kConfigName);
        WriteNames(writer, Config, ResponseFileName(*config));
    }

    if (demo != nullptr)
        WriteDemoTail(writer, *demo, iwad);
    else if (multiplayer)
        WriteMultiplayerTail(writer, settings, server);
    return writer.Result();
}
