#!/bin/sh
# The multiplayer sheet from the real main window, by keyboard only: Tab to "Multiplayer...",
# Space opens the sheet on the client page, Ctrl+Tab goes to the server page, a tick and Enter
# confirm it; the fake engine then runs a server game in the game folder, and quitting saves
# the server page as the one used last.
# Usage: launcher_multiplayer_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
game_dir="$harness_dir/game"
mkdir "$game_dir"
enter_run_dir
# A later run (no welcome), with an engine and a game.
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\nmppage\t\t0\nsvtimelimit\t\t20\n' \
    "$engine" "$game_dir" >launcher.cfg
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
start_launcher "$launcher"

main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_key "$main" Tab space

sheet=$(wait_window "Start a multiplayer game") || harness_fail "no multiplayer sheet"
screenshot multiplayer-client
press_key "$sheet" ctrl+Tab
press_key "$sheet" alt+n # "&No monsters"
wait_checked "$sheet" server_page::kNoMonsters # the key ticks it a moment later, as a click
screenshot multiplayer-server
press_key "$sheet" Return

wait_until grep -q "^ended	" "$FAKE_ENGINE_LOG" 2>/dev/null ||
    harness_fail "the engine did not run: $(cat "$harness_dir/launcher.out")"
wait_ready "$main" || harness_fail "the main window did not come back after the game"
screenshot multiplayer-after-launch
# Back in the main window once the engine has ended.
press_until_closed "$main" Escape

end_launcher
response="$game_dir/zarnargs.tmp"
[ -f "$response" ] || harness_fail "no response file in the game folder"
grep -qx -- "-server 1" "$response" || harness_fail "not a server game: $(cat "$response")"
grep -qx -- "-nomonsters" "$response" || harness_fail "the server's tick is missing: $(cat "$response")"
grep -q "^mppage		1$" launcher.cfg || harness_fail "the server page was not the one used last"
grep -q "^svnomonsters		1$" launcher.cfg || harness_fail "the server's tick was not stored"
grep -q "^svtimelimit		20$" launcher.cfg || harness_fail "the time limit changed"
echo "multiplayer sheet: opened by keyboard, server game launched, saved on quit"
