#!/bin/sh
# Named set-ups in the real launcher: one made with Save as... in the window, each with its own
# engine, game data and add-on, switched from the drop-down; each launch writes its own response
# file, both set-ups survive a restart, which starts with the one used last; and
# `--setup NAME --play` starts that set-up's game without a click, shows the window greyed while
# it runs and ends with it; while a launcher runs, a second such start only brings it to the
# front.
# Usage: launcher_setups_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
settings="$XDG_CONFIG_HOME/zarn-velmire-launcher"
mkdir -p "$settings" "$harness_dir/game one" "$harness_dir/game two é"
: >"$harness_dir/game one/zarn.wad"
: >"$harness_dir/game two é/zarn2.wad"
: >"$harness_dir/game one/one.wad"
: >"$harness_dir/game two é/two.wad"
ln -s "$engine" "$harness_dir/engine one"
ln -s "$engine" "$harness_dir/engine two"
# set_up FILE ENGINE IWAD ADD-ON: a set-up's settings as the launcher writes them.
set_up() {
    printf 'programpath\t\t"%s"\ngamedir1\t\t"%s"\nspaddfiles\t\t"%s"\nspuseaddfiles\t\t1\n' \
        "$2" "$3" "$4" >"$1"
}
set_up "$settings/launcher.cfg" "$harness_dir/engine one" "$harness_dir/game one/zarn.wad" one.wad
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
runs() { grep -c "^run	" "$FAKE_ENGINE_LOG" 2>/dev/null; }
runs_are() { [ "$(runs)" = "$1" ]; }
# last_run_has KEY VALUE: the last run's log holds that line.
last_run_has() {
    awk '/^run\t/ { run = "" } { run = run $0 "\n" } END { printf "%s", run }' "$FAKE_ENGINE_LOG" |
        grep -qxF "$1	$2"
}
# single_map RUNS: a single map game from the main window, the engine's RUNS-th run.
single_map() {
    click_control "$main" main_dialog::kSingleMap
    single=$(wait_window "Start single player") || harness_fail "no single map dialog"
    press_until_closed "$single" Return
    wait_until runs_are "$1" || harness_fail "no game: $(cat "$harness_dir/launcher.out")"
    wait_until last_run_has ended "" || harness_fail "the game did not end"
    wait_ready "$main" || harness_fail "the main window did not come back after the game"
}
check_run() {
    last_run_has arg "$1" || harness_fail "not run by $1: $(cat "$FAKE_ENGINE_LOG")"
    last_run_has cwd "$2" || harness_fail "not run in $2"
    last_run_has argument "$3" || harness_fail "no $3 in the response file"
}

start_launcher "$launcher"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
click_control "$main" main_dialog::kSaveSetupAs
name=$(wait_window "Save set-up as") || harness_fail "no name dialog"
type_into "$name" setup_name::kName "Mine é"
screenshot setups-save-as
press_until_closed "$name" Return
mine="$settings/setups/Mine é"
wait_until test -f "$mine/launcher.cfg" || harness_fail "Save as... wrote no set-up"
press_until_closed "$main" Escape
end_launcher
grep -qx 'setup=Mine é' "$settings/launcher.state" || harness_fail "the set-up in use is not kept"

# The new set-up gets its own engine, game data and add-on, as its dialogs would store them.
set_up "$mine/launcher.cfg" "$harness_dir/engine two" "$harness_dir/game two é/zarn2.wad" two.wad
start_launcher "$launcher"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window after a restart"
screenshot setups-main-window
single_map 1
check_run "$harness_dir/engine two" "$harness_dir/game two é" two.wad
# Tab from "Single map..." past Game Mode..., Demos..., Setup..., Help... and Quit to the
# drop-down, Home to its first row: the default set-up.
wait_focus "$main" main_dialog::kSingleMap
press_key "$main" Tab Tab Tab Tab Tab Tab
settle "$main"
wait_focus "$main" main_dialog::kSetupList
press_key "$main" Home
wait_until grep -qx 'setup=Default' "$settings/launcher.state" ||
    harness_fail "the drop-down did not switch to the default set-up"
wait_ready "$main"
single_map 2
check_run "$harness_dir/engine one" "$harness_dir/game one" one.wad
press_until_closed "$main" Escape
end_launcher
grep -q "^programpath		\"$harness_dir/engine two\"\$" "$mine/launcher.cfg" ||
    harness_fail "the switch lost the set-up's own settings"
grep -q "^programpath		\"$harness_dir/engine one\"\$" "$settings/launcher.cfg" ||
    harness_fail "quitting lost the default set-up's settings"

# Played from the command line: no click, the window greyed while the game runs.
FAKE_ENGINE_UNTIL="$harness_dir/game over"
export FAKE_ENGINE_UNTIL
start_launcher "$launcher" --setup "Mine é" --play
wait_until runs_are 3 || harness_fail "--play started no game: $(cat "$harness_dir/launcher.out")"
greyed() {
    cat "$ZVL_WINDOW_REPORT"/* | grep -q '^window [0-9]* [a-z]* disabled .*Zarn Velmire Launcher$'
}
wait_until greyed || harness_fail "the window does not show the game running"
screenshot setups-playing
: >"$FAKE_ENGINE_UNTIL"
end_launcher "the launcher started with --play"
check_run "$harness_dir/engine two" "$harness_dir/game two é" zarn2.wad
grep -qx 'setup=Mine é' "$settings/launcher.state" || harness_fail "--setup is not the one used last"

# A second start with --setup while one runs: that one comes to the front and keeps its set-up;
# the second says so and ends with 1.
unset FAKE_ENGINE_UNTIL
start_launcher "$launcher"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
timeout "$harness_seconds" "$launcher" --setup Default --play >"$harness_dir/second.out" 2>&1
status=$?
[ "$status" = 1 ] || harness_fail "the second start ended with $status: $(cat "$harness_dir/second.out")"
grep -q "^zarn-velmire-launcher: a launcher already runs with the settings in $settings/; it was brought to the front instead\$" \
    "$harness_dir/second.out" || harness_fail "the second start said: $(cat "$harness_dir/second.out")"
runs_are 3 || harness_fail "the second start played"
press_until_closed "$main" Escape
end_launcher
grep -qx 'setup=Mine é' "$settings/launcher.state" || harness_fail "the second start changed the set-up"

echo "set-ups: made in the window, switched, kept over a restart, played from the command line"
