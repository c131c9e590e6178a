#!/bin/sh
# The real launcher on its first run in an empty folder: welcome, game setup, the main window;
# Escape quits and leaves launcher.cfg with the advanced picture counter.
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
grep -q "^titlepic		1$" launcher.cfg || harness_fail "launcher.cfg lacks the advanced counter"
echo "first run: welcome, main window, saved on quit"
