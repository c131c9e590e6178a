// The launcher's persistent state: 57 settings, one Settings value, described by the settings
// table. The table order is the order of launcher.cfg and of the table-driven lines of
// the response file.
#pragma once

#include "settings/engine_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

// Command kinds (bits 0-3) and filters of a settings-table row.
inline constexpr uint32_t CMD_NONE = 0x00;
inline constexpr uint32_t CMD_BOOL = 0x01;
inline constexpr uint32_t CMD_TABLE = 0x02;
inline constexpr uint32_t CMD_PARAM = 0x03;
inline constexpr uint32_t CMD_VALUE = 0x04;
inline constexpr uint32_t CMD_KIND_MASK = 0x0F;
inline constexpr uint32_t CMD_DEMO = 0x10;
inline constexpr uint32_t CMD_NOMULTI = 0x00;
inline constexpr uint32_t CMD_CLIENT = 0x20;
inline constexpr uint32_t CMD_SERVER = 0x40;
inline constexpr uint32_t CMD_ALWAYS = 0x60;
inline constexpr uint32_t CMD_MODE_MASK = 0x60;
inline constexpr uint32_t CMD_SINGLEMAP = 0x80;

enum SettingType : uint32_t { SETTING_STRING = 0, SETTING_INT = 1 };

// Every setting, one member named as its key. Integers start at 0 and texts empty; the
// table's defaults are DefaultSettings().
struct Settings {
    std::string programpath;
    std::string gamedir1;
    std::string gamedir2;
    std::string gamedir3;
    std::string gamedir4;
    int32_t gamedir = 0;
    int32_t displaymode = 0;
    int32_t nomouse = 0;
    int32_t nojoystick = 0;
    std::string usejoystick;
    int32_t nosound = 0;
    int32_t coopsound = 0;
    int32_t nomusic = 0;
    int32_t nocd = 0;
    int32_t originalwpn = 0;
    std::string weaponorder;
    std::string configfile;
    std::string cmbconfigs;
    int32_t sprecorddemo = 0;
    int32_t spnomonsters = 0;
    int32_t spskill = 0;
    std::string spmap;
    int32_t spfastmonsters = 0;
    int32_t sprespawnmonsters = 0;
    std::string spcmdline;
    std::string spcmbcmdline;
    int32_t spusecmdline = 0;
    std::string spaddfiles;
    std::string spcmbaddfiles;
    int32_t spuseaddfiles = 0;
    int32_t mppage = 0;
    int32_t mprecorddemo = 0;
    int32_t mpsplitscreen = 0;
    int32_t mpprotocol = 0;
    int32_t svmaxplayers = 0;
    int32_t svchktimelimit = 0;
    int32_t svchkfraglimit = 0;
    int32_t svtimelimit = 0;
    int32_t svfraglimit = 0;
    int32_t svgamemode = 0;
    int32_t svteammode = 0;
    int32_t svskill = 0;
    int32_t svteamdamage = 0;
    int32_t svnomonsters = 0;
    int32_t svrespawnmonsters = 0;
    std::string svmap;
    std::string svaddoptions;
    std::string svaddfiles;
    std::string svcmbaddoptions;
    std::string svcmbaddfiles;
    int32_t svnotime = 0;
    int32_t clconnect = 0;
    std::string cltxtipaddress;
    std::string clcmbipaddress;
    std::string claddoptions;
    std::string clcmbaddoptions;
    int32_t titlepic = 0;

    // Not a setting of the table: the player's engines, kept in engines.cfg beside
    // launcher.cfg. The engine in use is the one whose program is programpath.
    EngineList engines;

    bool operator==(const Settings&) const = default;
};

// A setting of the table: the member of Settings that holds it.
using SettingMember = std::variant<std::string Settings::*, int32_t Settings::*>;

struct SettingEntry {
    const char* key;
    SettingMember member;
    int32_t defaultInt;
    const char* defaultString; // null means empty
    uint32_t flags;
    size_t longest; // longest text a string setting holds

    SettingType type() const {
        return std::holds_alternative<std::string Settings::*>(member) ? SETTING_STRING
                                                                       : SETTING_INT;
    }
    // The row's setting in `settings`; the row must be of that type.
    std::string& text(Settings& settings) const {
        return settings.*std::get<std::string Settings::*>(member);
    }
    const std::string& text(const Settings& settings) const {
        return settings.*std::get<std::string Settings::*>(member);
    }
    int32_t& number(Settings& settings) const {
        return settings.*std::get<int32_t Settings::*>(member);
    }
    int32_t number(const Settings& settings) const {
        return settings.*std::get<int32_t Settings::*>(member);
    }
};

// The settings table, in its fixed order.
std::span<const SettingEntry> SettingsTable();

// Every setting at its table default.
Settings DefaultSettings();

// The longest text a string setting holds, from its row of the table.
int TextLimit(std::string Settings::*setting);

// A string is blank when it is empty or its first byte is a control character (below 32).
// Text starting with a non-ASCII UTF-8 letter is a real value.
inline bool IsBlank(const std::string& text) {
    return text.empty() || static_cast<unsigned char>(text[0]) < 32;
}
