#!/bin/sh
# The help sheet from the real main window, by keyboard: Tab to "Help...", Space opens it on the
# readme; Ctrl+Tab shows the shortcut page and then the console commands; Escape closes it.
# Usage: launcher_help_test.sh <launcher>
. "$(dirname "$0")/harness.sh"
launcher=$1

start_xvfb
enter_run_dir
printf 'titlepic\t\t1\n' >launcher.cfg # a later run: no welcome
start_launcher "$launcher"

main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
press_key "$main" Tab Tab Tab Tab Tab Tab space # to the seventh button, Help...

sheet=$(wait_window "Zarn Velmire Launcher - Help") || harness_fail "no help sheet"
screenshot help-readme
press_key "$sheet" ctrl+Tab
settle "$sheet"
screenshot help-misc-options
press_key "$sheet" ctrl+Tab
press_key "$sheet" Down Down # the focus went into the tree with the page: the second top-level title
settle "$sheet"
screenshot help-console-commands

press_until_closed "$sheet" Escape
press_until_closed "$main" Escape
end_launcher
grep -q "^titlepic		2$" launcher.cfg || harness_fail "launcher.cfg was not saved on quit"
echo "help sheet: three pages shown by keyboard"
