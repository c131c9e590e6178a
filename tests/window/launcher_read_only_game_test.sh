#!/bin/sh
# Game data on a read-only mount, as the system's package manager installs it: from the real main
# window, by keyboard, a single-map recording is made and named, then played back from the demos
# dialog. Started from the home folder with its settings in the user's config folder: no welcome,
# everything the launches write goes to the user's folder for the game, the game's folder and the
# home folder itself get nothing, and the settings are saved back where they came from.
# The launcher runs in a mount namespace of its own where the game folder is mounted read-only,
# which needs no privileges where user namespaces are allowed; elsewhere the test is skipped (77).
# Usage: launcher_read_only_game_test.sh <launcher> <fake engine>
. "$(dirname "$0")/harness.sh"
launcher=$1
engine=$2

probe="$harness_dir/probe"
mkdir "$probe"
unshare -rm sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && ! touch "$1/x"' \
    sh "$probe" 2>/dev/null || { echo "SKIP: no read-only mount in a namespace of our own"; exit 77; }

start_xvfb
game_dir="$harness_dir/games/Zärn 2"
mkdir -p "$game_dir"
: >"$game_dir/zarn2.wad"
: >"$game_dir/maps.wad"
HOME="$harness_dir/home"
XDG_DATA_HOME="$HOME/.local/share"
XDG_CONFIG_HOME="$HOME/.config"
export HOME XDG_DATA_HOME XDG_CONFIG_HOME
# Started from the home folder, as from the desktop menu, with the settings of an earlier run in
# the user's config folder.
settings_dir="$XDG_CONFIG_HOME/zarn-velmire-launcher"
mkdir -p "$settings_dir"
printf 'programpath\t\t"%s"\ngamedir1\t\t"%s/zarn2.wad"\nsprecorddemo\t\t1\nspuseaddfiles\t\t1\nspaddfiles\t\t"maps.wad"\n' \
    "$engine" "$game_dir" >"$settings_dir/launcher.cfg"
cd "$HOME" || harness_fail "no home folder"
FAKE_ENGINE_LOG="$harness_dir/engine.log"
export FAKE_ENGINE_LOG
game_before=$(cd "$game_dir" && ls -la --time-style=full-iso)

# start_launcher with the game folder read-only for the launcher and all it starts.
start_read_only() {
    start_launcher unshare -rm sh -c \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"' \
        sh "$game_dir" "$launcher"
}

start_read_only
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
[ -z "$(xdotool search --onlyvisible --name '^Welcome !$')" ] || harness_fail "greeted as new"
press_key "$main" Tab Tab space # Launch, Multiplayer, Single map
single=$(wait_window "Start single player") || harness_fail "no single map dialog"
press_until_closed "$single" Return
new_demo=$(wait_window "New demo") ||
    harness_fail "no new demo dialog: $(cat "$harness_dir/launcher.out" "$FAKE_ENGINE_LOG")"
type_into "$new_demo" new_demo::kFileName "first try"
screenshot read-only-new-demo
press_until_closed "$new_demo" Return
press_until_closed "$main" Escape
end_launcher

games="$XDG_DATA_HOME/zarn-velmire-launcher"
user_dir=$(find "$games" -mindepth 1 -maxdepth 1 -type d)
case "$(basename "$user_dir")" in
"$(printf '%s' "${game_dir#/}" | tr / -)"-????????) ;;
*) harness_fail "the user's folder for the game is not named for it: '$user_dir'" ;;
esac
[ -f "$user_dir/first try.lmp" ] || harness_fail "no named recording in $user_dir: $(ls -a "$user_dir")"
grep -qx "cwd	$user_dir" "$FAKE_ENGINE_LOG" ||
    harness_fail "the engine did not run in the user's folder: $(cat "$FAKE_ENGINE_LOG")"
grep -qx -- "line	-IWAD \"$game_dir/zarn2.wad\"" "$FAKE_ENGINE_LOG" ||
    harness_fail "the IWAD is not named by its full path: $(cat "$FAKE_ENGINE_LOG")"
grep -qx -- "line	-file \"$game_dir/maps.wad\"" "$FAKE_ENGINE_LOG" ||
    harness_fail "the add-on is not named by its full path: $(cat "$FAKE_ENGINE_LOG")"

start_read_only
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window the second time"
press_key "$main" Tab Tab Tab Tab space # Launch, Multiplayer, Single map, Game Mode, Demos
demos=$(wait_window "Demos") || harness_fail "no demos dialog"
press_key "$demos" Tab Down f # into the list, a first row, then "first try.lmp" by its letter
settle "$demos"
screenshot read-only-demos
press_key "$demos" alt+p
wait_until grep -qx -- "line	-playdemo \"$user_dir/first try.lmp\"" "$FAKE_ENGINE_LOG" ||
    harness_fail "no playback of the recording: $(cat "$FAKE_ENGINE_LOG" "$harness_dir/launcher.out")"
press_until_closed "$demos" Escape
press_until_closed "$main" Escape
end_launcher

[ "$(cd "$game_dir" && ls -la --time-style=full-iso)" = "$game_before" ] ||
    harness_fail "the game's folder changed: $(ls -la "$game_dir")"
[ "$(ls -A "$HOME" | tr '\n' ' ')" = ".config .local " ] ||
    harness_fail "written into the home folder itself: $(ls -A "$HOME")"
grep -q "^titlepic	" "$settings_dir/launcher.cfg" ||
    harness_fail "the settings were not saved back: $(cat "$settings_dir/launcher.cfg")"
echo "read-only game: recording made in the user's folder, named and played back"
