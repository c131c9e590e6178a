#include "settings/settings.h"

#include "settings/render_modes.h"

std::string g_startupDir;

std::string cfg_programpath;
std::string cfg_gamedir1;
std::string cfg_gamedir2;
std::string cfg_gamedir3;
std::string cfg_gamedir4;
int32_t cfg_gamedir;
int32_t cfg_displaymode;
int32_t cfg_nomouse;
int32_t cfg_nojoystick;
std::string cfg_usejoystick;
int32_t cfg_nosound;
int32_t cfg_coopsound;
int32_t cfg_nomusic;
int32_t cfg_nocd;
int32_t cfg_originalwpn;
std::string cfg_weaponorder;
std::string cfg_configfile;
std::string cfg_cmbconfigs;
int32_t cfg_sprecorddemo;
int32_t cfg_spnomonsters;
int32_t cfg_spskill;
std::string cfg_spmap;
int32_t cfg_spfastmonsters;
int32_t cfg_sprespawnmonsters;
std::string cfg_spcmdline;
std::string cfg_spcmbcmdline;
int32_t cfg_spusecmdline;
std::string cfg_spaddfiles;
std::string cfg_spcmbaddfiles;
int32_t cfg_spuseaddfiles;
int32_t cfg_mppage;
int32_t cfg_mprecorddemo;
int32_t cfg_mpsplitscreen;
int32_t cfg_mpprotocol;
int32_t cfg_svmaxplayers;
int32_t cfg_svchktimelimit;
int32_t cfg_svchkfraglimit;
int32_t cfg_svtimelimit;
int32_t cfg_svfraglimit;
int32_t cfg_svgamemode;
int32_t cfg_svteammode;
int32_t cfg_svskill;
int32_t cfg_svteamdamage;
int32_t cfg_svnomonsters;
int32_t cfg_svrespawnmonsters;
std::string cfg_svmap;
std::string cfg_svaddoptions;
std::string cfg_svaddfiles;
std::string cfg_svcmbaddoptions;
std::string cfg_svcmbaddfiles;
int32_t cfg_svnotime;
int32_t cfg_clconnect;
std::string cfg_cltxtipaddress;
std::string cfg_clcmbipaddress;
std::string cfg_claddoptions;
std::string cfg_clcmbaddoptions;
int32_t cfg_titlepic;

namespace {

// clang-format off
const SettingEntry kSettings[] = {
    // key, variable, default integer, default text, flags, argument, argument table, longest
    {"programpath", &cfg_programpath, 0, nullptr, CMD_NONE, nullptr, {}, 258},
    {"gamedir1", &cfg_gamedir1, 0, nullptr, CMD_NONE, nullptr, {}, 258},
    {"gamedir2", &cfg_gamedir2, 0, nullptr, CMD_NONE, nullptr, {}, 258},
    {"gamedir3", &cfg_gamedir3, 0, nullptr, CMD_NONE, nullptr, {}, 258},
    {"gamedir4", &cfg_gamedir4, 0, nullptr, CMD_NONE, nullptr, {}, 258},
    {"gamedir", &cfg_gamedir, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"displaymode", &cfg_displaymode, 0, nullptr, CMD_TABLE | CMD_ALWAYS | CMD_DEMO, nullptr, RenderModeArguments(), 0},
    {"nomouse", &cfg_nomouse, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, "-nomouse", {}, 0},
    {"nojoystick", &cfg_nojoystick, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, "-nojoy", {}, 0},
    {"usejoystick", &cfg_usejoystick, 0, "disable", CMD_PARAM | CMD_ALWAYS, "+use_joystick", {}, 259},
    {"nosound", &cfg_nosound, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, "-nosound", {}, 0},
    {"coopsound", &cfg_coopsound, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, "-coopsound", {}, 0},
    {"nomusic", &cfg_nomusic, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, "-nomusic", {}, 0},
    {"nocd", &cfg_nocd, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, "-nocd", {}, 0},
    {"originalwpn", &cfg_originalwpn, 1, nullptr, CMD_PARAM | CMD_ALWAYS, "+originalweaponswitch", {}, 0},
    {"weaponorder", &cfg_weaponorder, 0, "014576328", CMD_NONE, nullptr, {}, 9},
    {"configfile", &cfg_configfile, 0, nullptr, CMD_NONE, nullptr, {}, 8},
    {"cmbconfigs", &cfg_cmbconfigs, 0, nullptr, CMD_NONE, nullptr, {}, 44},
    {"sprecorddemo", &cfg_sprecorddemo, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, "-record tempdemo", {}, 0},
    {"spnomonsters", &cfg_spnomonsters, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, "-nomonsters", {}, 0},
    {"spskill", &cfg_spskill, 0, nullptr, CMD_PARAM | CMD_NOMULTI | CMD_SINGLEMAP, "-skill", {}, 0},
    {"spmap", &cfg_spmap, 0, nullptr, CMD_PARAM | CMD_NOMULTI | CMD_SINGLEMAP, "+map", {}, 5},
    {"spfastmonsters", &cfg_spfastmonsters, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, "+fastmonsters 1", {}, 0},
    {"sprespawnmonsters", &cfg_sprespawnmonsters, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, "+respawnmonsters 1", {}, 0},
    {"spcmdline", &cfg_spcmdline, 0, nullptr, CMD_SINGLEMAP, nullptr, {}, 204},
    {"spcmbcmdline", &cfg_spcmbcmdline, 0, nullptr, CMD_SINGLEMAP, nullptr, {}, 1024},
    {"spusecmdline", &cfg_spusecmdline, 0, nullptr, CMD_SINGLEMAP, nullptr, {}, 0},
    {"spaddfiles", &cfg_spaddfiles, 0, nullptr, CMD_SINGLEMAP, nullptr, {}, 204},
    {"spcmbaddfiles", &cfg_spcmbaddfiles, 0, nullptr, CMD_SINGLEMAP, nullptr, {}, 1024},
    {"spuseaddfiles", &cfg_spuseaddfiles, 0, nullptr, CMD_SINGLEMAP, nullptr, {}, 0},
    {"mppage", &cfg_mppage, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"mprecorddemo", &cfg_mprecorddemo, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"mpsplitscreen", &cfg_mpsplitscreen, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"mpprotocol", &cfg_mpprotocol, 0, nullptr, CMD_BOOL | CMD_ALWAYS, "-ipx", {}, 0},
    {"svmaxplayers", &cfg_svmaxplayers, 0, nullptr, CMD_PARAM | CMD_SERVER, "-server", {}, 0},
    {"svchktimelimit", &cfg_svchktimelimit, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"svchkfraglimit", &cfg_svchkfraglimit, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"svtimelimit", &cfg_svtimelimit, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"svfraglimit", &cfg_svfraglimit, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"svgamemode", &cfg_svgamemode, 0, nullptr, CMD_PARAM | CMD_SERVER, "+deathmatch", {}, 0},
    {"svteammode", &cfg_svteammode, 0, nullptr, CMD_PARAM | CMD_SERVER, "+teamplay", {}, 0},
    {"svskill", &cfg_svskill, 0, nullptr, CMD_PARAM | CMD_SERVER, "-skill", {}, 0},
    {"svteamdamage", &cfg_svteamdamage, 0, nullptr, CMD_BOOL | CMD_SERVER, "+teamdamage 1", {}, 0},
    {"svnomonsters", &cfg_svnomonsters, 0, nullptr, CMD_BOOL | CMD_SERVER, "-nomonsters", {}, 0},
    {"svrespawnmonsters", &cfg_svrespawnmonsters, 0, nullptr, CMD_BOOL | CMD_SERVER, "+respawnmonsters 1", {}, 0},
    {"svmap", &cfg_svmap, 0, nullptr, CMD_PARAM | CMD_SERVER, "+map", {}, 5},
    {"svaddoptions", &cfg_svaddoptions, 0, nullptr, CMD_VALUE | CMD_SERVER, nullptr, {}, 204},
    {"svaddfiles", &cfg_svaddfiles, 0, nullptr, CMD_PARAM | CMD_SERVER, "-file", {}, 204},
    {"svcmbaddoptions", &cfg_svcmbaddoptions, 0, nullptr, CMD_NONE, nullptr, {}, 1024},
    {"svcmbaddfiles", &cfg_svcmbaddfiles, 0, nullptr, CMD_NONE, nullptr, {}, 1024},
    {"svnotime", &cfg_svnotime, 0, nullptr, CMD_BOOL | CMD_SERVER, "-notime", {}, 0},
    {"clconnect", &cfg_clconnect, 0, nullptr, CMD_NONE, nullptr, {}, 0},
    {"cltxtipaddress", &cfg_cltxtipaddress, 0, nullptr, CMD_NONE, nullptr, {}, 32},
    {"clcmbipaddress", &cfg_clcmbipaddress, 0, nullptr, CMD_NONE, nullptr, {}, 164},
    {"claddoptions", &cfg_claddoptions, 0, nullptr, CMD_VALUE | CMD_CLIENT, nullptr, {}, 204},
    {"clcmbaddoptions", &cfg_clcmbaddoptions, 0, nullptr, CMD_NONE, nullptr, {}, 1024},
    {"titlepic", &cfg_titlepic, 0, nullptr, CMD_NONE, nullptr, {}, 0},
};
// clang-format on

} // namespace

std::span<const SettingEntry> SettingsTable() {
    return kSettings;
}

int TextLimit(const std::string& setting) {
    for (const SettingEntry& entry : kSettings)
        if (const auto* text = std::get_if<std::string*>(&entry.value); text && *text == &setting)
            return static_cast<int>(entry.longest);
    return 0;
}
