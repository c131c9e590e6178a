#!/bin/sh
# The demos dialog from the real main window, by keyboard: Tab to "Demos...", Space opens it on
# the game folder; Tab to the list, arrow keys choose a demo (its summary shows), Alt+P plays it
# back with the fake engine, then a demo whose name is Latin-1, not UTF-8, chosen by a click into
# the list and End;
# Enter in the list ends the dialog as OK does (it deletes nothing);
# Space opens it again, Escape closes it and quits.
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
latin=$(printf 'caf\351.lmp') # "café" in Latin-1
make_demo "$game_dir/$latin"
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
press_key "$demos" Tab Down a # into the list, a first row, then alpha.lmp by its letter
settle "$demos"
screenshot demos-summary
press_key "$demos" alt+p

wait_until grep -q "^line	-playdemo $game_dir/alpha.lmp$" "$FAKE_ENGINE_LOG" 2>/dev/null ||
    harness_fail "no playback of alpha.lmp: $(cat "$FAKE_ENGINE_LOG" "$harness_dir/launcher.out")"

# Keys pressed while the game runs are thrown away: wait until it has ended.
ended_are() { [ "$(grep -c "^ended	" "$FAKE_ENGINE_LOG")" = "$1" ]; }
wait_until ended_are 1 || harness_fail "the playback did not end"
wait_ready "$demos" || harness_fail "the demos dialog did not come back after the playback"
# The focus is back where it was, which may be on Playback (Alt+P can move it there): a click
# into the list and End choose its last row, "café.lmp" (a letter so soon after the "a" would
# go on that search).
click_control "$demos" demos::kList
wait_focus "$demos" demos::kList
press_key "$demos" End
settle "$demos"
screenshot demos-latin1
press_key "$demos" alt+p
wait_until env LC_ALL=C grep -qF "$(printf 'line\t-playdemo %s/%s' "$game_dir" "$latin")" \
    "$FAKE_ENGINE_LOG" ||
    harness_fail "no playback of the Latin-1 name: $(cat "$FAKE_ENGINE_LOG" "$harness_dir/launcher.out")"

wait_until ended_are 2 || harness_fail "the second playback did not end"
wait_ready "$demos" || harness_fail "the demos dialog did not come back after the second playback"

# Enter with a demo chosen in the list ends the dialog; no button takes it for itself.
press_key "$demos" Return
wait_until sh -c "! xwininfo -id $demos 2>/dev/null | grep -q IsViewable" || {
    screenshot demos-enter
    harness_fail "Enter did not end the demos dialog (see demos-enter.png)"
}
[ -f "$game_dir/alpha.lmp" ] || harness_fail "Enter deleted alpha.lmp"

wait_ready "$main" || harness_fail "the main window did not come back after the demos dialog"
press_key "$main" space # the focus is back on "Demos..."
demos=$(wait_window "Demos") || harness_fail "no demos dialog the second time"
press_until_closed "$demos" Escape
press_until_closed "$main" Escape
end_launcher
echo "demos dialog: opened by keyboard, demos chosen and played back (one not UTF-8), ended by Enter and Escape"
