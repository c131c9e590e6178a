// The worked response-file examples: the settings they start from and the files they give.
#pragma once

#include "settings/settings.h"

namespace test {

// The single-map example's settings (the server example starts from them too); the game slot and
// the engine are the caller's.
inline void UseWorkedExampleSettings() {
    cfg_displaymode = 2;
    cfg_nojoystick = 1;
    cfg_usejoystick = "Disable";
    cfg_nomusic = 1;
    cfg_originalwpn = 0;
    cfg_weaponorder = "014576328";
    cfg_sprecorddemo = 1;
    cfg_spskill = 4;
    cfg_spmap = "MAP07";
    cfg_spfastmonsters = 1;
    cfg_spusecmdline = 1;
    cfg_spcmdline = "+color red";
    cfg_spuseaddfiles = 1;
    cfg_spaddfiles = "mymaps.wad";
    cfg_configfile = "mycfg";
}

// What the server example changes on top of them.
inline void UseServerExampleSettings() {
    cfg_mppage = 1;
    cfg_svmaxplayers = 4;
    cfg_svgamemode = 2;
    cfg_svskill = 3;
    cfg_svnomonsters = 1;
    cfg_svmap = "MAP01";
    cfg_svaddoptions = "+color red";
    cfg_svaddfiles = "mymaps.wad";
    cfg_svchktimelimit = 1;
    cfg_svtimelimit = 20;
    cfg_originalwpn = 1;
}

inline constexpr const char* kSingleMapExample = "-IWAD zarn2.wad\n"
                                                 "+color red\n"
                                                 "-file mymaps.wad\n"
                                                 "-opengl\n"
                                                 "-nojoy\n"
                                                 "-nomusic\n"
                                                 "+originalweaponswitch 0\n"
                                                 "-record tempdemo\n"
                                                 "-skill 4\n"
                                                 "+map \"MAP07\"\n"
                                                 "+fastmonsters 1\n"
                                                 "+weaponpref 014576328\n"
                                                 "-config mycfg.cfg\n";

inline constexpr const char* kServerExample = "-IWAD zarn2.wad\n"
                                              "-opengl\n"
                                              "-nojoy\n"
                                              "-nomusic\n"
                                              "-server 4\n"
                                              "+deathmatch 2\n"
                                              "-skill 3\n"
                                              "-nomonsters\n"
                                              "+map \"MAP01\"\n"
                                              "+color red\n"
                                              "-file \"mymaps.wad\"\n"
                                              "-config mycfg.cfg\n"
                                              "-timer 20\n";

} // namespace test
