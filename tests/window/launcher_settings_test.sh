#!/bin/sh
# The settings of a portable set-up in the real launcher: hand-edited numbers at the ends of
# their range open every dialog that uses them (the sanitizer build checks the arithmetic); a
# history entry typed in another letter case is kept as typed; a second launcher in the same
# folder brings the first one's window to the front and ends, one that cannot reach it says
# that a launcher runs; quitting saves into the start folder and nothing into the home, and
# a temporary file a killed save left there is gone while the user's launcher.cfg.backup stays.
# Usage: launcher_settings_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
game_dir="$harness_dir/game"
mkdir "$game_dir"
enter_run_dir
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\n' "$engine" "$game_dir" >launcher.cfg
for setting in spskill svskill svmaxplayers svtimelimit svfraglimit svgamemode svteammode \
    mppage gamedir; do
    printf '%s\t\t-2147483648\n' "$setting" >>launcher.cfg
done
for setting in clconnect mpprotocol titlepic displaymode; do
    printf '%s\t\t2147483647\n' "$setting" >>launcher.cfg
done
printf 'gamedir\t\t0\nspusecmdline\t\t1\nspcmbcmdline\t\t"+name"\nspcmdline\t\t"+name"\n' >>launcher.cfg
# What a save killed half-way leaves behind; the start removes it, and only it.
: >.launcher.cfg.Xq3b9Z.zvl-tmp
echo "the user's own copy" >launcher.cfg.backup
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
start_launcher "$launcher"
first_pid=$program_pid

main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window: $(cat "$harness_dir/launcher.out")"

# The multiplayer sheet's two pages with their numbers out of range. The connection's number
# names no button: the client page says so, in a message box that has the program's name as its
# title, as the main window has.
press_key "$main" Tab space
notice=$(wait_window "Zarn Velmire Launcher" "$main") || harness_fail "no word of the connection button"
screenshot settings-client-page-message
press_until_closed "$notice" Return
sheet=$(wait_window "Start a multiplayer game") || harness_fail "no multiplayer sheet"
press_key "$sheet" ctrl+Tab
settle "$sheet"
screenshot settings-server-page
press_until_closed "$sheet" Escape

# Single map: the options typed in another case, Enter starts the game.
press_key "$main" Tab space # from "Multiplayer..." on to "Single map..."
single=$(wait_window "Start single player") || harness_fail "no single map dialog"
# Back past OK, the response file and "?" to the options box.
press_key "$single" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
press_key "$single" plus N a m e
settle "$single"
screenshot settings-single-map
press_until_closed "$single" Return # Enter in the field ends the dialog through OK
wait_until grep -q "^ended	" "$FAKE_ENGINE_LOG" 2>/dev/null ||
    harness_fail "the engine did not run: $(cat "$harness_dir/launcher.out")"
wait_ready "$main" || harness_fail "the main window did not come back after the game"
# A second launcher with the same settings folder brings the first one's window to the front
# and ends without a window of its own. The input focus goes elsewhere first (there is no
# window manager to do it): the window must become the active one again.
main_is() {
    window_report "$main" | grep -q "^window $main $1 "
}
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
xdotool windowfocus "$root" || harness_fail "cannot take the focus from the launcher"
wait_until main_is inactive || harness_fail "the main window stayed active"
start_program "$harness_dir/second.out" "$launcher"
wait_program ||
    harness_fail "the second launcher ended with $?: $(cat "$harness_dir/second.out")"
wait_until main_is active || harness_fail "the first launcher's window was not brought back"
[ "$(cat "$ZVL_WINDOW_REPORT"/* | grep -c '^window ')" = 1 ] ||
    harness_fail "another window shows: $(cat "$ZVL_WINDOW_REPORT"/*)"
screenshot settings-second-launcher
# One that cannot ask the first (its socket is gone) says that a launcher runs, and ends.
rm "$XDG_RUNTIME_DIR"/org.zarnvelmire.launcher-*.socket ||
    harness_fail "no socket in $XDG_RUNTIME_DIR: $(ls -A "$XDG_RUNTIME_DIR")"
start_program "$harness_dir/third.out" "$launcher"
third_pid=$program_pid
notice=$(wait_window "Zarn Velmire Launcher" "$main") ||
    harness_fail "the third launcher showed nothing: $(cat "$harness_dir/third.out")"
screenshot settings-third-launcher
press_until_closed "$notice" Return
wait "$third_pid"
status=$?
[ "$status" = 1 ] || harness_fail "the third launcher ended with $status: $(cat "$harness_dir/third.out")"
kill -0 "$first_pid" || harness_fail "the first launcher did not stay"

press_until_closed "$main" Escape
program_pid=$first_pid
end_launcher

grep -qx -- "+Name" "$game_dir/zarnargs.tmp" ||
    harness_fail "the options were not sent as typed: $(cat "$game_dir/zarnargs.tmp")"
grep -q '^spcmdline		"+Name"$' launcher.cfg || harness_fail "the value was not kept as typed"
grep -q '^spcmbcmdline		"+name"$' launcher.cfg || harness_fail "the history changed"
grep -q '^clconnect		2147483647$' launcher.cfg || harness_fail "an untouched number changed"
[ ! -e "$XDG_CONFIG_HOME/zarn-velmire-launcher" ] || harness_fail "a portable set-up wrote into the home"
[ -z "$(ls -A "$run_dir" | grep -v -e '^launcher\.cfg$' -e '^launcher\.cfg\.backup$')" ] ||
    harness_fail "left in the start folder: $(ls -A "$run_dir")"
[ "$(cat launcher.cfg.backup)" = "the user's own copy" ] || harness_fail "the user's launcher.cfg.backup is gone"
echo "settings: extreme numbers, the typed case, one launcher per folder raised by a second, saved in place"
