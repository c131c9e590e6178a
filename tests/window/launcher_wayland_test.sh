#!/bin/sh
# The real launcher under Wayland, on a private headless compositor: it starts, shows its main
# window and quits cleanly, saving launcher.cfg, on SIGTERM (the compositor has no keyboard to
# press Escape with). Skipped (77) where the compositor cannot start.
# Usage: launcher_wayland_test.sh <launcher>
. "$(dirname "$0")/harness.sh"
launcher=$1

start_weston || {
    echo "SKIP: no headless Wayland compositor: $(cat "$harness_dir/weston.log" 2>/dev/null)"
    exit 77
}
enter_run_dir
printf 'titlepic\t\t1\n' >launcher.cfg # a later run: straight to the main window
start_launcher "$launcher"
wait_window "Zarn Velmire Launcher" >/dev/null ||
    harness_fail "no main window under Wayland: $(cat "$harness_dir/launcher.out")"
signal_program TERM
end_launcher "the launcher under Wayland"
grep -q "^titlepic		2$" launcher.cfg || harness_fail "launcher.cfg was not saved: $(cat launcher.cfg)"
echo "Wayland: main window shown, quit and saved"
