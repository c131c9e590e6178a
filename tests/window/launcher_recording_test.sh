#!/bin/sh
# A second recording, by keyboard, in a game folder whose name holds a blank and a non-ASCII
# letter: an earlier recording nobody named is kept as tempdemo1.lmp before the engine records,
# and the new demo dialog opens in its name field with the proposed name selected, so that a
# name typed at once and Enter name the new recording.
# Usage: launcher_recording_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

start_xvfb
game_dir="$harness_dir/my gämes"
mkdir "$game_dir"
: >"$game_dir/zarn2.wad"
printf 'the first recording' >"$game_dir/tempdemo.lmp"
enter_run_dir
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\nsprecorddemo\t\t1\n' \
    "$engine" "$game_dir" >launcher.cfg
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
start_launcher "$launcher"

main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_key "$main" Tab Tab space # Launch, Multiplayer, Single map

single=$(wait_window "Start single player") || harness_fail "no single map dialog"
press_until_closed "$single" Return

named=$(wait_window "New demo") ||
    harness_fail "no new demo dialog: $(cat "$FAKE_ENGINE_LOG" "$harness_dir/launcher.out")"
screenshot new-demo
# ASCII only: typing other letters remaps a key on the fly, which a busy machine can race; the
# game folder's name holds the non-ASCII letter.
type_into "$named" new_demo::kFileName "Zoe run"
screenshot new-demo-typed
press_until_closed "$named" Return
wait_until [ -f "$game_dir/Zoe run.lmp" ] || {
    screenshot new-demo-after-enter
    harness_fail "the recording was not named: $(ls "$game_dir")"
}

press_until_closed "$main" Escape
end_launcher
[ "$(cat "$game_dir/tempdemo1.lmp")" = "the first recording" ] ||
    harness_fail "the first recording was not kept: $(ls "$game_dir")"
[ ! -e "$game_dir/tempdemo.lmp" ] || harness_fail "the new recording kept its fixed name"
grep -q "zarn-velmire\|fake_engine" "$game_dir/Zoe run.lmp" ||
    harness_fail "the named recording has no EXEC chunk"
echo "recording: the unnamed first recording kept, the second named by typing at once"
