#!/bin/sh
# The demos dialog from the real main window, by keyboard: Tab to "Demos...", Space opens it on
# the game folder; Tab to the list, arrow keys choose a demo (its summary shows), Alt+P plays it
# back with the fake engine; Escape closes the dialog and quits.
# Usage: launcher_demos_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
game_dir="$harness_dir/game"
mkdir -p "$game_dir/sub"
# Version 1.9 demos: skill 3, episode 1, map 7, one player, then tics and the end marker.
make_demo() {
    { printf '\155\002\001\007\000\000\000\000\000\001'; head -c 53 /dev/zero; printf '\200'; } >"$1"
}
make_demo "$game_dir/alpha.lmp"
make_demo "$game_dir/BETA.LMP"
make_demo "$game_dir/sub/inner.lmp"
: >"$game_dir/zarn2.wad"
enter_run_dir
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\n' "$engine" "$game_dir" >launcher.cfg
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
start_launcher "$launcher"

main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_key "$main" Tab Tab Tab Tab space # Launch, Multiplayer, Single map, Game Mode, Demos

demos=$(wait_window "Demos") || harness_fail "no demos dialog"
sleep 0.5
press_key "$demos" Tab Down a # into the list, a first row, then alpha.lmp by its letter
sleep 0.5
screenshot demos-summary
press_key "$demos" alt+p

wait_until grep -q "^line	-playdemo $game_dir/alpha.lmp$" "$FAKE_ENGINE_LOG" 2>/dev/null ||
    harness_fail "no playback of alpha.lmp: $(cat "$FAKE_ENGINE_LOG" "$harness_dir/launcher.out")"

press_until_closed "$demos" Escape
press_until_closed "$main" Escape
end_launcher
echo "demos dialog: opened by keyboard, a demo chosen and played back"
