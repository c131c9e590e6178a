#!/bin/sh
# The real launcher on its first run in an empty folder: welcome, game setup, the main window;
# Escape quits and leaves launcher.cfg with the advanced picture counter in the user's config
# folder, and nothing in the folder it started in; a second start from another folder finds them.
# Usage: launcher_first_run_test.sh <launcher>
. "$(dirname "$0")/harness.sh"
launcher=$1

start_xvfb
enter_run_dir
start_launcher "$launcher"

window=$(wait_window "Welcome !") || harness_fail "no welcome dialog"
screenshot launcher-welcome
press_key "$window" Return

window=$(wait_window "Game setup") || harness_fail "no game setup dialog after the welcome"
screenshot launcher-game-setup
press_key "$window" Escape

window=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
screenshot launcher-main
# Shells pair the window with the desktop entry (and its large icons) by the window's class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../dist/org.zarnvelmire.launcher.desktop.in")
xprop -id "$window" WM_CLASS | grep -qF ", \"$entry_class\"" ||
    harness_fail "the main window's class is not the desktop entry's $entry_class: $(xprop -id "$window" WM_CLASS)"
press_until_closed "$window" Escape

end_launcher
settings="$XDG_CONFIG_HOME/zarn-velmire-launcher/launcher.cfg"
grep -q "^titlepic		1$" "$settings" || harness_fail "$settings lacks the advanced counter"
[ -z "$(ls -A "$run_dir")" ] || harness_fail "the start folder was written: $(ls -A "$run_dir")"

# Started again from another folder, as a desktop menu starts it: the settings are found.
cd "$HOME" || harness_fail "no home"
start_launcher "$launcher"
window=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window on the second run"
xdotool search --onlyvisible --name "^Welcome !\$" >/dev/null && harness_fail "welcomed again"
press_until_closed "$window" Escape
end_launcher
grep -q "^titlepic		2$" "$settings" || harness_fail "the second run did not save its counter"
[ "$(ls -A "$HOME")" = ".config" ] || harness_fail "the home was written: $(ls -A "$HOME")"
echo "first run: welcome, main window, saved on quit in the config folder"
