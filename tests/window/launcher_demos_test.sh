#!/bin/sh
# The demos dialog from the real main window, by keyboard: Tab to "Demos...", Space opens it on
# the game folder; Tab to the list, arrow keys choose a demo (its summary shows), Alt+P plays it
# back with the fake engine; Escape closes the dialog and quits.
# Usage: launcher_demos_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
run_dir="$harness_dir/run"
game_dir="$harness_dir/game"
mkdir -p "$run_dir" "$game_dir/sub"
# Version 1.9 demos: skill 3, episode 1, map 7, one player, then tics and the end marker.
make_demo() {
    { printf '\155\002\001\007\000\000\000\000\000\001'; head -c 53 /dev/zero; printf '\200'; } >"$1"
}
make_demo "$game_dir/alpha.lmp"
make_demo "$game_dir/BETA.LMP"
make_demo "$game_dir/sub/inner.lmp"
: >"$game_dir/zarn2.wad"
cd "$run_dir" || harness_fail "no run folder"
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\n' "$engine" "$game_dir" >launcher.cfg
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
start_program "$harness_dir/launcher.out" "$launcher"

main=$(wait_window "Zarn Velmire Launcher")
[ -n "$main" ] || harness_fail "no main window"
press_key "$main" Tab Tab Tab Tab space # Launch, Multiplayer, Single map, Game Mode, Demos

demos=$(wait_window "Demos")
[ -n "$demos" ] || harness_fail "no demos dialog"
sleep 0.5
press_key "$demos" Tab Down a # into the list, a first row, then alpha.lmp by its letter
sleep 0.5
screenshot demos-summary
press_key "$demos" alt+p

tries=0
until grep -q "^line	-playdemo $game_dir/alpha.lmp$" "$FAKE_ENGINE_LOG" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || harness_fail "no playback of alpha.lmp: $(cat "$FAKE_ENGINE_LOG" "$harness_dir/launcher.out")"
    sleep 0.1
done

press_until_closed "$demos" Demos Escape
press_until_closed "$main" "Zarn Velmire Launcher" Escape
wait_program || harness_fail "the launcher ended with status $?: $(cat "$harness_dir/launcher.out")"
echo "demos dialog: opened by keyboard, a demo chosen and played back"
