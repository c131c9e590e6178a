# Window-test harness, sourced by a test script. It starts a private X server, runs programs on
# it, finds their windows by title, presses real keys and saves screenshots into the build folder.
#
# Environment (set by CTest): ZVL_X_SCREENSHOT, the screenshot tool; ZVL_SHOT_DIR, where the
# screenshots go.
#
#   start_xvfb                      private Xvfb on a free display; DISPLAY, XAUTHORITY and
#                                   QT_QPA_PLATFORM=xcb (and a private XDG_RUNTIME_DIR, and HOME
#                                   and XDG_CONFIG_HOME in scratch folders) are exported for the
#                                   programs under test
#   start_program OUT CMD...        runs CMD in the background (stdout and stderr into OUT) with a
#                                   time limit; sets program_pid
#   wait_program                    waits for that program; returns its exit status
#   enter_run_dir                   makes the folder run_dir and makes it current (the launcher
#                                   keeps its settings there when it holds a launcher.cfg, else
#                                   in $XDG_CONFIG_HOME/zarn-velmire-launcher)
#   start_launcher CMD...           start_program with the output in $harness_dir/launcher.out
#   end_launcher [WHO]              waits for it; fails with its status and output unless it
#                                   ended well (WHO names it in the message: "the launcher")
#   wait_window TITLE               prints the id of the visible window titled exactly TITLE;
#                                   fails (returns 1) when none is shown in time, so that
#                                   `w=$(wait_window T) || harness_fail ...` checks it
#   wait_until CMD...               runs CMD every 0.1 s until it succeeds; returns 1 if it has
#                                   not within 5 s
#   press_key WINDOW KEY...         sends real key presses (xdotool key names) to the window
#   press_until_closed WINDOW KEY   presses KEY every half second until the window is no longer
#                                   shown (a key sent to a window that has only just come back
#                                   can be lost without a window manager)
#   screenshot NAME                 saves the whole screen as $ZVL_SHOT_DIR/NAME.png
#   harness_fail MESSAGE            reports and ends the test (inside $(...) it ends only the
#                                   subshell: check what such a helper returns instead)
#
# The server and every program started here are stopped when the test script exits, whatever
# the reason.

harness_dir=$(mktemp -d "${TMPDIR:-/tmp}/zvl-window.XXXXXX")
harness_pids=""
xvfb_pid=""
program_pid=""
harness_seconds=${ZVL_WINDOW_TIMEOUT:-30}

harness_cleanup() {
    for pid in $harness_pids; do
        kill "$pid" 2>/dev/null
    done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$harness_dir"
}
trap harness_cleanup EXIT
trap 'exit 1' HUP INT TERM

harness_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb() {
    # The server reads its cookie at start; the client entry for the display follows once the
    # server has told us its number.
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    XAUTHORITY="$harness_dir/Xauthority"
    export XAUTHORITY
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" ||
        harness_fail "xauth cannot write $XAUTHORITY"
    # -displayfd: Xvfb takes a free display number and writes it once it accepts clients.
    # -r: no auto-repeat. A key that closes its window loses its release (see press_key), and
    # the server would repeat it, held down, into whatever window comes next.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -r -nolisten tcp -auth "$XAUTHORITY" \
        3>"$harness_dir/display" >"$harness_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    tries=0
    while ! [ -s "$harness_dir/display" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || harness_fail "Xvfb did not start: $(cat "$harness_dir/xvfb.log")"
        tries=$((tries + 1))
        [ $tries -le 100 ] || harness_fail "Xvfb gave no display number within 10 s"
        sleep 0.1
    done
    DISPLAY=":$(tr -d ' \n' <"$harness_dir/display")"
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
    tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || harness_fail "Xvfb on $DISPLAY does not answer"
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$harness_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM XDG_RUNTIME_DIR
    # Nothing a test starts writes into the real home: a new user's settings go here.
    HOME="$harness_dir/home"
    XDG_CONFIG_HOME="$HOME/.config"
    mkdir -p "$XDG_CONFIG_HOME"
    export HOME XDG_CONFIG_HOME
}

start_program() {
    out=$1
    shift
    timeout "$harness_seconds" "$@" >"$out" 2>&1 &
    program_pid=$!
    harness_pids="$harness_pids $program_pid"
}

wait_program() {
    wait "$program_pid"
}

enter_run_dir() {
    run_dir="$harness_dir/run"
    mkdir "$run_dir" && cd "$run_dir" || harness_fail "no run folder"
}

start_launcher() {
    start_program "$harness_dir/launcher.out" "$@"
}

end_launcher() {
    wait_program ||
        harness_fail "${1:-the launcher} ended with status $?: $(cat "$harness_dir/launcher.out")"
}

title_pattern() {
    # xdotool matches a regular expression; titles are meant literally.
    printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'
}

wait_window() {
    pattern=$(title_pattern "$1")
    found=$(timeout "$harness_seconds" xdotool search --sync --onlyvisible --name "^$pattern\$" |
        head -n 1)
    # Visible is not yet ready for keys: give the toolkit a moment to settle the new window, as
    # a user's reaction time always does.
    [ -n "$found" ] || return 1
    sleep 0.5
    printf '%s\n' "$found"
}

wait_until() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -le 50 ] || return 1
        sleep 0.1
    done
}

press_key() {
    window=$1
    shift
    # A key that closes the window makes the release that follows fail with BadWindow; what the
    # key did is for the test to check, so xdotool's complaint only goes to the log.
    xdotool key --window "$window" "$@" 2>>"$harness_dir/xdotool.log" || true
}

press_until_closed() {
    # Asks the server about this one window: a search over all windows can fail while another
    # window is being destroyed, and would then report this one gone.
    tries=0
    while xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; do
        tries=$((tries + 1))
        [ $tries -le 10 ] || harness_fail "$2 does not close the window"
        press_key "$1" "$2"
        sleep 0.5
    done
}

screenshot() {
    mkdir -p "$ZVL_SHOT_DIR"
    "$ZVL_X_SCREENSHOT" "$ZVL_SHOT_DIR/$1.png" || harness_fail "no screenshot $1"
}
