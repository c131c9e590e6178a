#!/bin/sh
# The real launcher under Wayland, on a private headless compositor: it starts, shows its main
# window, a second start hands over to it and ends, and it quits cleanly, saving launcher.cfg,
# on SIGTERM (the compositor has no keyboard to press Escape with). Skipped (77) where the compositor cannot start.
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
first_pid=$program_pid
wait_window "Zarn Velmire Launcher" >/dev/null ||
    harness_fail "no main window under Wayland: $(cat "$harness_dir/launcher.out")"
# A second start, with a token of the user's action as a desktop gives one (the compositor
# does not know it), hands over to the first and ends.
XDG_ACTIVATION_TOKEN=not-known-here start_program "$harness_dir/second.out" "$launcher"
wait_program || harness_fail "the second launcher ended with $?: $(cat "$harness_dir/second.out")"
program_pid=$first_pid
kill -0 "$first_pid" || harness_fail "the first launcher did not stay: $(cat "$harness_dir/launcher.out")"
signal_program TERM
end_launcher "the launcher under Wayland"
grep -q "^titlepic		2$" launcher.cfg || harness_fail "launcher.cfg was not saved: $(cat launcher.cfg)"
echo "Wayland: main window shown, a second start handed over, quit and saved"
