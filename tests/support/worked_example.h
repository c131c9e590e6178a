// The worked response-file examples: the settings they start from and the files they give.
#pragma once

#include "settings/settings.h"

namespace test {

// Puts into `settings` the single-map example's settings (the server example starts from them too);
// the game slot and the engine are the caller's.
inline void UseWorkedExampleSettings(Settings& settings) {
    // Nothing here or in the server variant sets the game slot or the engine, so a test has to
    // choose both before it can expect the texts below.
    settings.displaymode = 2;
    settings.nojoystick = 1;
    settings.usejoystick = "Disable";
    settings.nomusic = 1;
    // Zero is written out rather than left out: it gives "+originalweaponswitch 0" below, while
    // the server example's 1 gives no such line.
    settings.originalwpn = 0;
    settings.weaponorder = "014576328";
    settings.sprecorddemo = 1;
    settings.spskill = 4;
    settings.spmap = "MAP07";
    settings.spfastmonsters = 1;
    settings.spusecmdline = 1;
    settings.spcmdline = "+color red";
    settings.spuseaddfiles = 1;
    settings.spaddfiles = "mymaps.wad";
    // The name is set without an extension, and both expected files carry it as "mycfg.cfg".
    settings.configfile = "mycfg";
}

// What the server example changes on top of them.
inline void UseServerExampleSettings(Settings& settings) {
    // Call this after UseWorkedExampleSettings. It touches only what differs, and originalwpn goes
    // from 0 to 1; in the other order the 1 would be overwritten with 0.
    settings.mppage = 1;
    settings.svmaxplayers = 4;
    settings.svgamemode = 2;
    settings.svskill = 3;
    settings.svnomonsters = 1;
    settings.svmap = "MAP01";
    settings.svaddoptions = "+color red";
    settings.svaddfiles = "mymaps.wad";
    settings.svchktimelimit = 1;
    settings.svtimelimit = 20;
    settings.originalwpn = 1;
}

// The extra options come right after the -IWAD line and before -file. The map name gains quotes
// that the setting does not have, while the file name stays bare.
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

// Here "+color red" and -file follow the map, and the file name is quoted. The single-player
// values leave no trace: the skill is svskill's 3, not spskill's 4, and there is no -record or
// +fastmonsters. The weapon order is still set, yet gives no +weaponpref line.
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
