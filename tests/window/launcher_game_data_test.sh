#!/bin/sh
# The real launcher, by keyboard and a click on OK, on its first run with game data installed:
# the game setup opens with the IWAD found, OK keeps it; Single map... lists the IWAD's maps
# and, once the add-on box is ticked and filled, the add-on's too; the last one, MAP12, is what
# the engine is given. The screenshots show the game setup and the single map dialog with its
# response file.
# Usage: launcher_game_data_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

# A WAD file of empty lumps: wad FILE MAGIC LUMP...
wad() {
    file=$1 magic=$2
    shift 2
    {
        printf '%s' "$magic"
        printf "\\$(printf '%03o' $#)\\000\\000\\000\\014\\000\\000\\000"
        for lump in "$@"; do
            printf '\014\000\000\000\000\000\000\000%s' "$lump"
            n=${#lump}
            while [ "$n" -lt 8 ]; do
                printf '\000'
                n=$((n + 1))
            done
        done
    } >"$file"
}

start_xvfb
game_dir="$harness_dir/data/games/zarn spiele"
mkdir -p "$game_dir"
wad "$game_dir/zarn2.wad" IWAD MAP03 THINGS MAP07 THINGS MAP09 THINGS
wad "$game_dir/map 12.wad" PWAD MAP12 THINGS
XDG_DATA_HOME="$harness_dir/data"
XDG_DATA_DIRS="$harness_dir/no shared data"
export XDG_DATA_HOME XDG_DATA_DIRS
unset ZVL_IWAD_DIR
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
enter_run_dir
# No launcher.cfg in the start folder: the settings live in the user's config folder.
cfg="$XDG_CONFIG_HOME/zarn-velmire-launcher/launcher.cfg"

# The first run: the game setup shows the IWAD found; OK keeps it, quitting saves it.
start_launcher "$launcher"
window=$(wait_window "Welcome !") || harness_fail "no welcome dialog"
press_key "$window" Return
setup=$(wait_window "Game setup") || harness_fail "no game setup dialog after the welcome"
screenshot game-data-setup
click_control "$setup" platform::ui::kIdOk
wait_until not_shown "$setup" || harness_fail "OK does not close the game setup"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_until_closed "$main" Escape
end_launcher
grep -qF "gamedir1		\"$game_dir/zarn2.wad\"" "$cfg" ||
    harness_fail "the IWAD found was not kept: $(grep gamedir "$cfg")"

# An engine, which only the game setup's file browser sets: given in launcher.cfg instead.
sed "/^gamedir1	/i programpath		\"$engine\"" "$cfg" >"$cfg.new" && mv "$cfg.new" "$cfg"
start_launcher "$launcher"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window on the second run"
press_key "$main" Tab Tab space
single=$(wait_window "Start single player") || harness_fail "no single map dialog"
# Start Map, on to the add-on box's tick, tick it, back to its now enabled box, type the add-on.
press_key "$single" alt+m Tab space shift+Tab shift+Tab
# ASCII only: typing other letters remaps a key on the fly, which a busy machine can race.
xdotool type --window "$single" '"map 12.wad"' 2>>"$harness_dir/xdotool.log"
press_key "$single" alt+m End
settle "$single"
screenshot game-data-single-map
press_key "$single" Tab # on to the next box, which leaves Enter to OK
press_until_closed "$single" Return

wait_until [ -s "$FAKE_ENGINE_LOG" ] ||
    harness_fail "the engine did not run: $(cat "$harness_dir/launcher.out")"
press_until_closed "$main" Escape
end_launcher
response="$game_dir/zarnargs.tmp"
[ -f "$response" ] || harness_fail "no response file in the game folder"
grep -qx -- '+map "MAP12"' "$response" || harness_fail "not the last map: $(cat "$response")"
grep -qx -- '-file "map 12.wad"' "$response" || harness_fail "no add-on: $(cat "$response")"
grep -q "^spmap		\"MAP12\"$" "$cfg" || harness_fail "the map was not stored"
echo "game data: IWAD found on the first run, its maps and the add-on's listed, MAP12 launched"
