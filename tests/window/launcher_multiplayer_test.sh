#!/bin/sh
# The multiplayer sheet from the real main window, by keyboard only: Tab to "Multiplayer...",
# Space opens the sheet on the client page, Ctrl+Tab goes to the server page, a tick and Enter
# confirm it; the server page used last is saved on quitting.
# Usage: launcher_multiplayer_test.sh <launcher>
. "$(dirname "$0")/harness.sh"
launcher=$1

start_xvfb
run_dir="$harness_dir/run"
mkdir "$run_dir"
cd "$run_dir" || harness_fail "no run folder"
printf 'mppage\t\t0\nsvtimelimit\t\t20\n' >launcher.cfg # a later run: no welcome
start_program "$harness_dir/launcher.out" "$launcher"

main=$(wait_window "Zarn Velmire Launcher")
[ -n "$main" ] || harness_fail "no main window"
press_key "$main" Tab space

sheet=$(wait_window "Start a multiplayer game")
[ -n "$sheet" ] || harness_fail "no multiplayer sheet"
sleep 0.5
screenshot multiplayer-client
press_key "$sheet" ctrl+Tab
sleep 0.5
press_key "$sheet" alt+n # "&No monsters"
sleep 0.5
press_key "$sheet" Tab # on to the next box, which Enter leaves to OK
sleep 0.5
screenshot multiplayer-server
press_key "$sheet" Return

# Launching is not built yet: its stand-in message box comes up over the main window, with the
# application's name for its title as the main window has.
other_window() {
    xdotool search --onlyvisible --name '^Zarn Velmire Launcher$' | grep -vx "$main" | head -n 1
}
# It may get a new window while it settles: wait until the same one stays.
tries=0
box=""
until [ -n "$box" ] && sleep 0.5 && [ "$(other_window)" = "$box" ]; do
    tries=$((tries + 1))
    [ $tries -le 20 ] || harness_fail "no message box after OK"
    box=$(other_window)
done
screenshot multiplayer-after-ok
tries=0
while box=$(other_window) && [ -n "$box" ]; do
    tries=$((tries + 1))
    [ $tries -le 10 ] || harness_fail "the message box does not close"
    press_key "$box" Return
    sleep 0.5
done
tries=0
while kill -0 "$program_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 10 ] || harness_fail "Escape does not quit the main window"
    press_key "$main" Escape
    sleep 0.5
done

wait_program || harness_fail "the launcher ended with status $?: $(cat "$harness_dir/launcher.out")"
grep -q "^mppage		1$" launcher.cfg || harness_fail "the server page was not the one used last"
grep -q "^svnomonsters		1$" launcher.cfg || harness_fail "the server's tick was not stored"
grep -q "^svtimelimit		20$" launcher.cfg || harness_fail "the time limit changed"
echo "multiplayer sheet: opened by keyboard, server page confirmed, saved on quit"
