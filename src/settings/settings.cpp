/*
 * Holds the one table that ties each setting's key to its member of Settings, its default, its
 * command flags and its longest text. Code that walks the table reaches the value through the
 * member pointer, so it needs no list of settings of its own. DefaultSettings and TextLimit are
 * two such walks. The table is constant, and the values live in whatever Settings object the
 * caller passes to a row.
 */
#include "settings/settings.h"

namespace {

// clang-format off
const SettingEntry kSettings[] = {
    // key, member, default integer, default text, flags, longest
    {"programpath", &Settings::programpath, 0, nullptr, CMD_NONE, 258},
    {"gamedir1", &Settings::gamedir1, 0, nullptr, CMD_NONE, 258},
    {"gamedir2", &Settings::gamedir2, 0, nullptr, CMD_NONE, 258},
    {"gamedir3", &Settings::gamedir3, 0, nullptr, CMD_NONE, 258},
    {"gamedir4", &Settings::gamedir4, 0, nullptr, CMD_NONE, 258},
    {"gamedir", &Settings::gamedir, 0, nullptr, CMD_NONE, 0},
    {"displaymode", &Settings::displaymode, 0, nullptr, CMD_TABLE | CMD_ALWAYS | CMD_DEMO, 0},
    {"nomouse", &Settings::nomouse, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, 0},
    {"nojoystick", &Settings::nojoystick, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, 0},
    {"usejoystick", &Settings::usejoystick, 0, "disable", CMD_PARAM | CMD_ALWAYS, 259},
    {"nosound", &Settings::nosound, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, 0},
    {"coopsound", &Settings::coopsound, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, 0},
    {"nomusic", &Settings::nomusic, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, 0},
    {"nocd", &Settings::nocd, 0, nullptr, CMD_BOOL | CMD_ALWAYS | CMD_DEMO, 0},
    {"originalwpn", &Settings::originalwpn, 1, nullptr, CMD_PARAM | CMD_ALWAYS, 0},
    {"weaponorder", &Settings::weaponorder, 0, "014576328", CMD_NONE, 9},
    {"configfile", &Settings::configfile, 0, nullptr, CMD_NONE, 8},
    {"cmbconfigs", &Settings::cmbconfigs, 0, nullptr, CMD_NONE, 44},
    {"sprecorddemo", &Settings::sprecorddemo, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, 0},
    {"spnomonsters", &Settings::spnomonsters, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, 0},
    {"spskill", &Settings::spskill, 0, nullptr, CMD_PARAM | CMD_NOMULTI | CMD_SINGLEMAP, 0},
    {"spmap", &Settings::spmap, 0, nullptr, CMD_PARAM | CMD_NOMULTI | CMD_SINGLEMAP, 5},
    {"spfastmonsters", &Settings::spfastmonsters, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, 0},
    {"sprespawnmonsters", &Settings::sprespawnmonsters, 0, nullptr, CMD_BOOL | CMD_NOMULTI | CMD_SINGLEMAP, 0},
    {"spcmdline", &Settings::spcmdline, 0, nullptr, CMD_SINGLEMAP, 204},
    {"spcmbcmdline", &Settings::spcmbcmdline, 0, nullptr, CMD_SINGLEMAP, 1024},
    {"spusecmdline", &Settings::spusecmdline, 0, nullptr, CMD_SINGLEMAP, 0},
    {"spaddfiles", &Settings::spaddfiles, 0, nullptr, CMD_SINGLEMAP, 204},
    {"spcmbaddfiles", &Settings::spcmbaddfiles, 0, nullptr, CMD_SINGLEMAP, 1024},
    {"spuseaddfiles", &Settings::spuseaddfiles, 0, nullptr, CMD_SINGLEMAP, 0},
    {"mppage", &Settings::mppage, 0, nullptr, CMD_NONE, 0},
    {"mprecorddemo", &Settings::mprecorddemo, 0, nullptr, CMD_NONE, 0},
    {"mpsplitscreen", &Settings::mpsplitscreen, 0, nullptr, CMD_NONE, 0},
    {"mpprotocol", &Settings::mpprotocol, 0, nullptr, CMD_BOOL | CMD_ALWAYS, 0},
    {"svmaxplayers", &Settings::svmaxplayers, 0, nullptr, CMD_PARAM | CMD_SERVER, 0},
    {"svchktimelimit", &Settings::svchktimelimit, 0, nullptr, CMD_NONE, 0},
    {"svchkfraglimit", &Settings::svchkfraglimit, 0, nullptr, CMD_NONE, 0},
    {"svtimelimit", &Settings::svtimelimit, 0, nullptr, CMD_NONE, 0},
    {"svfraglimit", &Settings::svfraglimit, 0, nullptr, CMD_NONE, 0},
    {"svgamemode", &Settings::svgamemode, 0, nullptr, CMD_PARAM | CMD_SERVER, 0},
    {"svteammode", &Settings::svteammode, 0, nullptr, CMD_PARAM | CMD_SERVER, 0},
    {"svskill", &Settings::svskill, 0, nullptr, CMD_PARAM | CMD_SERVER, 0},
    {"svteamdamage", &Settings::svteamdamage, 0, nullptr, CMD_BOOL | CMD_SERVER, 0},
    {"svnomonsters", &Settings::svnomonsters, 0, nullptr, CMD_BOOL | CMD_SERVER, 0},
    {"svrespawnmonsters", &Settings::svrespawnmonsters, 0, nullptr, CMD_BOOL | CMD_SERVER, 0},
    {"svmap", &Settings::svmap, 0, nullptr, CMD_PARAM | CMD_SERVER, 5},
    {"svaddoptions", &Settings::svaddoptions, 0, nullptr, CMD_VALUE | CMD_SERVER, 204},
    {"svaddfiles", &Settings::svaddfiles, 0, nullptr, CMD_PARAM | CMD_SERVER, 204},
    {"svcmbaddoptions", &Settings::svcmbaddoptions, 0, nullptr, CMD_NONE, 1024},
    {"svcmbaddfiles", &Settings::svcmbaddfiles, 0, nullptr, CMD_NONE, 1024},
    {"svnotime", &Settings::svnotime, 0, nullptr, CMD_BOOL | CMD_SERVER, 0},
    {"clconnect", &Settings::clconnect, 0, nullptr, CMD_NONE, 0},
    {"cltxtipaddress", &Settings::cltxtipaddress, 0, nullptr, CMD_NONE, 32},
    {"clcmbipaddress", &Settings::clcmbipaddress, 0, nullptr, CMD_NONE, 164},
    {"claddoptions", &Settings::claddoptions, 0, nullptr, CMD_VALUE | CMD_CLIENT, 204},
    {"clcmbaddoptions", &Settings::clcmbaddoptions, 0, nullptr, CMD_NONE, 1024},
    {"titlepic", &Settings::titlepic, 0, nullptr, CMD_NONE, 0},
};
// clang-format on

} // namespace

// The flags of a row pack several fields. The kind is a number in the low four bits, not a set of
// bits: CMD_PARAM (3) equals CMD_BOOL | CMD_TABLE, so mask with CMD_KIND_MASK and compare. For
// displaymode the flags are 0x02 | 0x60 | 0x10 = 0x72, and the mask leaves 2, CMD_TABLE.
// CMD_ALWAYS is the client and server bits together, and CMD_NOMULTI is 0, so it cannot be tested
// for.
std::span<const SettingEntry> SettingsTable() {
    return kSettings;
}

// Differs from a plain Settings value in three members: usejoystick becomes "disable", weaponorder
// "014576328" and originalwpn 1. The engines have no row, so their list stays empty here and has
// to be filled separately.
Settings DefaultSettings() {
    Settings settings;
    for (const SettingEntry& row : kSettings) {
        // The type has to be checked first: text() and number() use std::get, which throws when
        // the member is of the other type. A null default is turned into "" because a std::string
        // cannot be assigned a null pointer.
        if (row.type() == SETTING_STRING)
            row.text(settings) = row.defaultString ? row.defaultString : "";
        else
            row.number(settings) = row.defaultInt;
    }
    return settings;
}

// Finds the row by comparing member pointers, not keys, so the caller names the member itself:
// &Settings::weaponorder gives 9, just the length of its default.
int TextLimit(std::string Settings::*setting) {
    // get_if yields null for an integer row, which is passed over; the 0 in its last column is
    // never returned as a limit.
    for (const SettingEntry& row : kSettings)
        if (const auto* text = std::get_if<std::string Settings::*>(&row.member);
            text && *text == setting)
            return static_cast<int>(row.longest);
    // Reached only for a text member without a row. Each string row has a limit above 0, so 0
    // cannot be mistaken for one; a new string setting needs its length in the table.
    return 0;
}
