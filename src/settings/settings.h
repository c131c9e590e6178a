// The launcher's persistent state: 57 settings, one global per setting, described by the
// settings table. The table order is the order of launcher.cfg and of the table-driven lines of
// the response file.
#pragma once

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

struct SettingEntry {
    const char* key;
    std::variant<std::string*, int32_t*> value;
    int32_t defaultInt;
    const char* defaultString; // null means empty
    uint32_t flags;
    const char* argument;                     // CMD_BOOL / CMD_PARAM text
    std::array<const char*, 4> argumentTable; // CMD_TABLE texts, indexed by the value
    size_t longest;                           // longest text a string setting holds

    SettingType type() const {
        return std::holds_alternative<std::string*>(value) ? SETTING_STRING : SETTING_INT;
    }
    std::string& text() const { return *std::get<std::string*>(value); }
    int32_t& number() const { return *std::get<int32_t*>(value); }
};

// The settings table, in its fixed order.
std::span<const SettingEntry> SettingsTable();

// The longest text a string setting holds, from its row of the table (0 for a string that has
// no row).
int TextLimit(const std::string& setting);

// A string is blank when it is empty or its first byte is a control character (below 32).
// Text starting with a non-ASCII UTF-8 letter is a real value.
inline bool IsBlank(const std::string& text) {
    return text.empty() || static_cast<unsigned char>(text[0]) < 32;
}

// The settings folder, ending with '/': the folder the launcher was started in when it holds a
// launcher.cfg, else the user's own (settings/settings_folder.h). launcher.cfg is saved there.
extern std::string g_startupDir;

extern std::string cfg_programpath;
extern std::string cfg_gamedir1;
extern std::string cfg_gamedir2;
extern std::string cfg_gamedir3;
extern std::string cfg_gamedir4;
extern int32_t cfg_gamedir;
extern int32_t cfg_displaymode;
extern int32_t cfg_nomouse;
extern int32_t cfg_nojoystick;
extern std::string cfg_usejoystick;
extern int32_t cfg_nosound;
extern int32_t cfg_coopsound;
extern int32_t cfg_nomusic;
extern int32_t cfg_nocd;
extern int32_t cfg_originalwpn;
extern std::string cfg_weaponorder;
extern std::string cfg_configfile;
extern std::string cfg_cmbconfigs;
extern int32_t cfg_sprecorddemo;
extern int32_t cfg_spnomonsters;
extern int32_t cfg_spskill;
extern std::string cfg_spmap;
extern int32_t cfg_spfastmonsters;
extern int32_t cfg_sprespawnmonsters;
extern std::string cfg_spcmdline;
extern std::string cfg_spcmbcmdline;
extern int32_t cfg_spusecmdline;
extern std::string cfg_spaddfiles;
extern std::string cfg_spcmbaddfiles;
extern int32_t cfg_spuseaddfiles;
extern int32_t cfg_mppage;
extern int32_t cfg_mprecorddemo;
extern int32_t cfg_mpsplitscreen;
extern int32_t cfg_mpprotocol;
extern int32_t cfg_svmaxplayers;
extern int32_t cfg_svchktimelimit;
extern int32_t cfg_svchkfraglimit;
extern int32_t cfg_svtimelimit;
extern int32_t cfg_svfraglimit;
extern int32_t cfg_svgamemode;
extern int32_t cfg_svteammode;
extern int32_t cfg_svskill;
extern int32_t cfg_svteamdamage;
extern int32_t cfg_svnomonsters;
extern int32_t cfg_svrespawnmonsters;
extern std::string cfg_svmap;
extern std::string cfg_svaddoptions;
extern std::string cfg_svaddfiles;
extern std::string cfg_svcmbaddoptions;
extern std::string cfg_svcmbaddfiles;
extern int32_t cfg_svnotime;
extern int32_t cfg_clconnect;
extern std::string cfg_cltxtipaddress;
extern std::string cfg_clcmbipaddress;
extern std::string cfg_claddoptions;
extern std::string cfg_clcmbaddoptions;
extern int32_t cfg_titlepic;
