#!/bin/sh
# While the game runs, the main window is greyed and throws away what it is given: Enter twice,
# a click on Setup... and Escape during the game start nothing and quit nothing, then or after.
# SIGTERM (during a game, over a first run's welcome), SIGINT and SIGHUP (over the demos dialog)
# end the launcher as Quit does, launcher.cfg saved; the game left running goes on, its error
# output still coming out.
# Usage: launcher_running_game_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
game_dir="$harness_dir/game folder é"
mkdir -p "$game_dir"
: >"$game_dir/zarn2.wad"
enter_run_dir
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\n' "$engine" "$game_dir" >launcher.cfg
FAKE_ENGINE_LOG="$harness_dir/engine.log"
# The game runs until this file is there.
FAKE_ENGINE_UNTIL="$harness_dir/game over"
export FAKE_ENGINE_LOG FAKE_ENGINE_UNTIL
end_game() { : >"$FAKE_ENGINE_UNTIL"; }
greyed() { window_report "$main" | grep -q "^window $main [a-z]* disabled "; }

count() { cat "$FAKE_ENGINE_LOG" 2>/dev/null | grep -c "^$1	"; }
runs_are() { [ "$(count run)" = "$1" ]; }
ended_are() { [ "$(count ended)" = "$1" ]; }
# saved_counter COUNT WHAT [FILE]: the title counter that FILE (launcher.cfg) was saved with.
saved_counter() {
    cfg=${3:-launcher.cfg}
    grep -q "^titlepic		$1\$" "$cfg" ||
        harness_fail "$2 did not save $cfg: $(grep titlepic "$cfg")"
}

start_launcher "$launcher"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_key "$main" Return
wait_until runs_are 1 || harness_fail "Enter did not start the game: $(cat "$harness_dir/launcher.out")"
wait_until greyed || harness_fail "the main window is not greyed while the game runs"
press_key "$main" Return
press_key "$main" Return
click_control "$main" main_dialog::kSetup
press_key "$main" Escape
settle "$main" # the launcher has had all of them while the game runs
screenshot launcher-game-running
end_game
wait_until ended_are 1 || harness_fail "the game did not end"
# Back, and settled: whatever was held back would have acted now.
wait_ready "$main" || harness_fail "the main window did not come back after the game"
runs_are 1 || harness_fail "Enter during the game started it again afterwards ($(count run) runs)"
shown "$main" || harness_fail "Escape during the game quit the launcher afterwards"
if xdotool search --onlyvisible --name "^Advanced Setup\$" >/dev/null 2>&1; then
    harness_fail "a click on Setup... during the game opened the advanced setup afterwards"
fi
screenshot launcher-after-game
# As before the game: Enter launches again.
press_key "$main" Return
wait_until runs_are 2 || harness_fail "Enter after the game does not launch"
wait_until ended_are 2 || harness_fail "the second game did not end"
# The same click when no game runs does reach Setup..., so the one during the game meant it.
wait_ready "$main" || harness_fail "the main window did not come back after the second game"
click_control "$main" main_dialog::kSetup
setup=$(wait_window "Advanced Setup") || harness_fail "the click does not open the advanced setup"
press_until_closed "$setup" Escape
press_until_closed "$main" Escape
end_launcher
saved_counter 1 "Escape"

# SIGTERM during a game: the launcher quits at once and saves; the game keeps running and its
# error output, written after the launcher has gone, still comes out where the launcher's did.
FAKE_ENGINE_STDERR="still running after the launcher
"
export FAKE_ENGINE_STDERR
rm "$FAKE_ENGINE_UNTIL"
start_launcher "$launcher"
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_key "$main" Return
wait_until runs_are 3 || harness_fail "Enter did not start the game"
signal_program TERM
end_launcher "the launcher after SIGTERM"
ended_are 2 || harness_fail "the launcher waited for the game to end"
saved_counter 2 "SIGTERM"
end_game
wait_until ended_are 3 || harness_fail "the game did not survive the launcher"
wait_until grep -q "^still running after the launcher\$" "$harness_dir/launcher.out" ||
    harness_fail "the game's error output was lost: $(cat "$harness_dir/launcher.out")"
unset FAKE_ENGINE_STDERR

# SIGINT over the main window, SIGHUP over the demos dialog.
counter=2
for name in INT HUP; do
    start_launcher "$launcher"
    main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
    if [ "$name" = HUP ]; then
        press_key "$main" Tab Tab Tab Tab space # Launch, Multiplayer, Single map, Game Mode, Demos
        wait_window "Demos" >/dev/null || harness_fail "no demos dialog"
    fi
    signal_program "$name"
    end_launcher "the launcher after SIG$name"
    counter=$((counter + 1))
    saved_counter $counter "SIG$name"
done
# SIGTERM over the welcome of a first run: the game setup that would follow opens no more, and
# the main window's own Quit still saves, into the user's config folder.
rm launcher.cfg
start_launcher "$launcher"
wait_window "Welcome !" >/dev/null || harness_fail "no welcome dialog"
signal_program TERM
end_launcher "the launcher after SIGTERM over the welcome"
saved_counter 1 "SIGTERM over the welcome" "$XDG_CONFIG_HOME/zarn-velmire-launcher/launcher.cfg"

echo "running game: input thrown away, signals quit and save, the game left running goes on"
