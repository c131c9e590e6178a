#!/bin/sh
# The real launcher under a German locale, as a German desktop starts it: the welcome, the game
# setup and the main window come up with German captions. The screenshots show their texts laid
# out in German.
# Usage: launcher_german_test.sh <launcher>
. "$(dirname "$0")/harness.sh"
launcher=$1

start_xvfb
enter_run_dir
LANG=de_DE.UTF-8
export LANG
start_launcher "$launcher"
welcome=$(wait_window "Willkommen !") || harness_fail "no German welcome: $(cat "$harness_dir/launcher.out")"
screenshot german-welcome
press_key "$welcome" Return
setup=$(wait_window "Spieleinrichtung") || harness_fail "no German game setup after the welcome"
screenshot german-game-setup
press_until_closed "$setup" Escape
main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
screenshot german-main-window
press_until_closed "$main" Escape
end_launcher
echo "German locale: the welcome, the game setup and the main window in German"
