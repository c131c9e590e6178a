// The worked response-file examples: the settings they start from and the files they give.
#pragma once

#include "settings/settings.h"

namespace test {

// The single-map example's settings (the server example starts from them too); the game slot and
// the engine are the caller's.
inline void UseWorkedExampleSettings() {
    TheSettings().displaymode = 2;
    TheSettings().nojoystick = 1;
    TheSettings().usejoystick = "Disable";
    TheSettings().nomusic = 1;
    TheSettings().originalwpn = 0;
    TheSettings().weaponorder = "014576328";
    TheSettings().sprecorddemo = 1;
    TheSettings().spskill = 4;
    TheSettings().spmap = "MAP07";
    TheSettings().spfastmonsters = 1;
    TheSettings().spusecmdline = 1;
    TheSettings().spcmdline = "+color red";
    TheSettings().spuseaddfiles = 1;
    TheSettings().spaddfiles = "mymaps.wad";
    TheSettings().configfile = "mycfg";
}

// What the server example changes on top of them.
inline void UseServerExampleSettings() {
    TheSettings().mppage = 1;
    TheSettings().svmaxplayers = 4;
    TheSettings().svgamemode = 2;
    TheSettings().svskill = 3;
    TheSettings().svnomonsters = 1;
    TheSettings().svmap = "MAP01";
    TheSettings().svaddoptions = "+color red";
    TheSettings().svaddfiles = "mymaps.wad";
    TheSettings().svchktimelimit = 1;
    TheSettings().svtimelimit = 20;
    TheSettings().originalwpn = 1;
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
