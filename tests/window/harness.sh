# Window-test harness, sourced by a test script. It starts a private X server (or Wayland
# compositor), runs programs on it, finds their windows by title, presses real keys, clicks
# controls by their numbers and saves screenshots into the build folder.
#
# What the programs see of the machine is the test's own: a home (HOME, its .config as
# XDG_CONFIG_HOME, its .local/share as XDG_DATA_HOME) and XDG folders in a scratch folder, a
# session bus that starts no services, the fonts of fonts.conf beside this file (DejaVu only) at
# 96 dots per inch, none of the desktop's settings for the toolkit (QT_*, GTK_*, XDG_*, ...), and
# the C locale, whatever LC_ALL, LC_MESSAGES or LANGUAGE say: the windows' texts as written.
# Each program of ours reports its windows (src/platform/internal/window_report.h); the waits
# below read that report, never the clock.
#
# Environment (set by CTest): ZVL_X_SCREENSHOT, the screenshot tool; ZVL_SHOT_DIR, where the
# screenshots go; ZVL_SOURCE_DIR, the source tree (for fonts.conf and the control names).
#
#   start_xvfb                      private Xvfb on a free display; DISPLAY, XAUTHORITY and
#                                   QT_QPA_PLATFORM=xcb are exported for the programs under test
#   start_weston                    a private headless Wayland compositor instead: WAYLAND_DISPLAY
#                                   and QT_QPA_PLATFORM=wayland; returns 1 when it cannot start
#   start_program OUT CMD...        runs CMD in the background (stdout and stderr into OUT) with a
#                                   time limit; sets program_pid
#   wait_program                    waits for that program; returns its exit status
#   enter_run_dir                   makes the folder run_dir and makes it current (the launcher
#                                   keeps its settings there when it holds a launcher.cfg, else
#                                   in $XDG_CONFIG_HOME/zarn-velmire-launcher)
#   start_launcher CMD...           start_program with the output in $harness_dir/launcher.out
#   end_launcher [WHO]              waits for it; fails with its status and output unless it
#                                   ended well (WHO names it in the message: "the launcher")
#   signal_program SIGNAL           sends SIGNAL (TERM, INT, ...) to the program last started
#   wait_window TITLE [BESIDES]     prints the id of a window titled exactly TITLE (and not
#                                   BESIDES) once its program shows it, enabled, and (under X)
#                                   has settled (see settle); returns 1 when none is shown, so that
#                                   `w=$(wait_window T) || harness_fail ...` checks it
#   wait_ready WINDOW               the same for a window that comes back (after a dialog over
#                                   it or a game): waits until it is enabled, then settles it;
#                                   returns 1 when it is not enabled
#   settle WINDOW                   waits until WINDOW's program has handled every key and click
#                                   sent before and repainted its windows
#   wait_focus WINDOW CONTROL       waits until the focus is on CONTROL in WINDOW
#   wait_checked WINDOW CONTROL     waits until the check box (or radio button) CONTROL is ticked
#   type_into WINDOW CONTROL TEXT   types TEXT over what the field CONTROL holds, again while the
#                                   field does not show it (keys typed as a dialog opens can be
#                                   lost, a letter outside the keyboard's map late); fails after
#                                   three tries
#   click_control WINDOW CONTROL    clicks the middle of CONTROL of WINDOW: a resource number or
#                                   the name of one in a src/*/*_controls.h (main_dialog::kSetup)
#                                   or src/platform/ui/dialog.h (platform::ui::kIdOk)
#   shown WINDOW                    whether the server shows WINDOW
#   wait_for SECONDS CMD...         runs CMD every 0.1 s until it succeeds; returns 1 if it has
#                                   not within SECONDS: the harness's one wait
#   wait_until CMD...               wait_for $wait_seconds (10 s; ZVL_WINDOW_TIMEOUT=90, three
#                                   times that, for a slow build, gives each wait 30 s)
#   press_key WINDOW KEY...         sends real key presses (xdotool key names) to the window
#   press_until_closed WINDOW KEY   presses KEY until the window is no longer shown (a key sent
#                                   to a window that has only just come back can be lost without
#                                   a window manager); fails after five presses
#   screenshot NAME                 saves the whole screen as $ZVL_SHOT_DIR/NAME.png
#   harness_fail MESSAGE            reports and ends the test (inside $(...) it ends only the
#                                   subshell: check what such a helper returns instead)
#
# The server, the bus and every program started here are stopped when the test script exits,
# whatever the reason.

harness_dir=$(mktemp -d "${TMPDIR:-/tmp}/zvl-window.XXXXXX")
harness_pids=""
xvfb_pid=""
program_pid=""
harness_seconds=${ZVL_WINDOW_TIMEOUT:-30}
wait_seconds=$((harness_seconds / 3))
harness_source=${ZVL_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}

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

wait_for() {
    tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

wait_until() {
    wait_for "$wait_seconds" "$@"
}

# The user's session stays out: its toolkit settings (theme, scale, style, input method,
# fonts), its desktop, its bus, its locale and the launcher's own variable.
for name in $(env | sed -nE 's/^((QT|QML|XDG|DBUS|GTK|GDK|GNOME|KDE|WAYLAND|FONTCONFIG|FC|LC|AT_SPI)_[A-Za-z0-9_]*)=.*/\1/p'); do
    unset "$name"
done
unset DISPLAY XAUTHORITY DESKTOP_SESSION SESSION_MANAGER XMODIFIERS LANGUAGE ZVL_IWAD_DIR
LANG=C.UTF-8
HOME="$harness_dir/home"
XDG_CONFIG_HOME="$HOME/.config"
XDG_DATA_HOME="$HOME/.local/share"
# The toolkit's and fontconfig's caches and state, the run-time folder and the system-wide
# folders, none of which the launcher writes: outside the home, which the tests keep an eye on.
XDG_CACHE_HOME="$harness_dir/cache"
XDG_STATE_HOME="$harness_dir/state"
XDG_RUNTIME_DIR="$harness_dir/runtime"
XDG_DATA_DIRS="$harness_dir/share"
XDG_CONFIG_DIRS="$harness_dir/etc"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_DIRS" "$XDG_CONFIG_DIRS"
mkdir -m 700 "$XDG_RUNTIME_DIR"
FONTCONFIG_FILE="$harness_source/tests/window/fonts.conf"
QT_FONT_DPI=96
ZVL_WINDOW_REPORT="$harness_dir/report"
mkdir "$ZVL_WINDOW_REPORT"
export LANG HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR \
    XDG_DATA_DIRS XDG_CONFIG_DIRS FONTCONFIG_FILE QT_FONT_DPI ZVL_WINDOW_REPORT

# The session bus: with none, the one dbus-x11 starts for the display would write into the home.
dbus-daemon --config-file="$harness_source/tests/window/session-bus.conf" \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile --print-address=3 \
    3>"$harness_dir/bus" >"$harness_dir/bus.log" 2>&1 &
harness_pids="$harness_pids $!"
wait_until [ -s "$harness_dir/bus" ] || harness_fail "no session bus: $(cat "$harness_dir/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$harness_dir/bus")
export DBUS_SESSION_BUS_ADDRESS

xvfb_started() {
    [ -s "$harness_dir/display" ] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || harness_fail "Xvfb did not start: $(cat "$harness_dir/xvfb.log")"
    return 1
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
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -r -nolisten tcp -auth "$XAUTHORITY" \
        3>"$harness_dir/display" >"$harness_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until xvfb_started || harness_fail "Xvfb gave no display number in time"
    DISPLAY=":$(tr -d ' \n' <"$harness_dir/display")"
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
    wait_until xdpyinfo >/dev/null 2>&1 || harness_fail "Xvfb on $DISPLAY does not answer"
    QT_QPA_PLATFORM=xcb
    export QT_QPA_PLATFORM
}

weston_started_or_gone() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || ! kill -0 "$weston_pid" 2>/dev/null
}

start_weston() {
    command -v weston >/dev/null || return 1
    WAYLAND_DISPLAY=zvl-wayland
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
        >"$harness_dir/weston.log" 2>&1 &
    weston_pid=$!
    harness_pids="$harness_pids $weston_pid"
    wait_until weston_started_or_gone && kill -0 "$weston_pid" 2>/dev/null || return 1
    QT_QPA_PLATFORM=wayland
    export WAYLAND_DISPLAY QT_QPA_PLATFORM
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

# The program itself, not the timeout around it, which would pass the signal on to all it has
# started too.
signal_program() {
    child=""
    for stat in /proc/[0-9]*/stat; do
        read -r pid _ _ parent _ 2>/dev/null <"$stat" && [ "$parent" = "$program_pid" ] &&
            child=$pid
    done
    [ -n "$child" ] || harness_fail "no program under $program_pid"
    kill "-$1" "$child"
}

# The report file of the program that shows WINDOW.
report_file() {
    grep -l "^window $1 " "$ZVL_WINDOW_REPORT"/* 2>/dev/null | head -n 1
}

# The report of the program that shows WINDOW; fails when none does.
report_of() {
    file=$(report_file "$1")
    [ -n "$file" ] && cat "$file"
}

# The window line of WINDOW and the lines of its controls.
window_report() {
    report_of "$1" | awk -v w="$1" '$1 != "control" { inside = ($1 == "window" && $2 == w) } inside'
}

# Prints the id of the first window titled exactly $1, enabled, other than $2.
enabled_window_titled() {
    cat "$ZVL_WINDOW_REPORT"/* 2>/dev/null | awk -v t="$1" -v besides="$2" '
        $1 == "window" && $4 == "enabled" && $2 != besides {
            title = $0
            for (i = 0; i < 5; i++)
                sub(/^[^ ]+ /, "", title)
            if (title == t) { print $2; found = 1; exit }
        }
        END { exit !found }'
}

# Shown is not yet ready for keys: the toolkit settles the new window first.
wait_window() {
    wait_until enabled_window_titled "$1" "${2:-}" >/dev/null || return 1
    found=$(enabled_window_titled "$1" "${2:-}")
    [ -z "${DISPLAY:-}" ] || settle "$found" # settling asks the X server
    printf '%s\n' "$found"
}

window_enabled() {
    window_report "$1" | grep -q "^window $1 [a-z]* enabled "
}

wait_ready() {
    wait_until window_enabled "$1" || return 1
    settle "$1"
}

settled_count() {
    report_of "$1" | sed -n 's/^settled //p'
}

settled_beyond() {
    [ "$(settled_count "$1")" -gt "$2" ] 2>/dev/null
}

settle() {
    before=$(settled_count "$1")
    [ -n "$before" ] || harness_fail "no program reports window $1"
    xprop -id "$1" -f _ZVL_SETTLE 32c -set _ZVL_SETTLE 1 ||
        harness_fail "cannot ask window $1 to settle"
    wait_until settled_beyond "$1" "$before" || harness_fail "window $1 did not settle"
}

control_number() {
    case $1 in
    *[!0-9]*)
        header=$(grep -l "^namespace ${1%::*} {" "$harness_source"/src/*/*_controls.h \
            "$harness_source"/src/platform/ui/dialog.h) &&
            sed -n "s/^inline constexpr int ${1##*::} = \([0-9]*\);.*/\1/p" "$header" ;;
    *) echo "$1" ;;
    esac
}

focus_is() {
    window_report "$1" | grep -q "^window $1 [a-z]* [a-z]* $2 "
}

wait_focus() {
    number=$(control_number "$2")
    [ -n "$number" ] || harness_fail "no control named $2"
    wait_until focus_is "$1" "$number" ||
        harness_fail "the focus is not on $2 in window $1: $(window_report "$1" | head -n 1)"
}

control_checked() {
    window_report "$1" | grep -q "^control $2 .* checked\$"
}

wait_checked() {
    number=$(control_number "$2")
    [ -n "$number" ] || harness_fail "no control named $2"
    wait_until control_checked "$1" "$number" || harness_fail "$2 is not ticked in window $1"
}

# The text field CONTROL (a number) of WINDOW shows $3.
control_text_is() {
    window_report "$1" | grep -q "^control $2 .* text $(printf '%s' "$3" | base64 -w 0)\$"
}

type_into() {
    number=$(control_number "$2")
    [ -n "$number" ] || harness_fail "no control named $2"
    wait_focus "$1" "$2"
    typed=0 # wait_for counts in `tries`
    until settle "$1" && control_text_is "$1" "$number" "$3"; do
        typed=$((typed + 1))
        [ $typed -le 3 ] || harness_fail "typing '$3' does not reach $2 in window $1: $(window_report "$1" | grep "^control $number ")"
        press_key "$1" ctrl+a
        xdotool type --window "$1" "$3" 2>>"$harness_dir/xdotool.log"
    done
}

control_place() {
    window_report "$1" | awk -v n="$2" '$1 == "control" && $2 == n { print $3, $4, $5, $6; found = 1; exit }
        END { exit !found }'
}

click_control() {
    number=$(control_number "$2")
    [ -n "$number" ] || harness_fail "no control named $2"
    wait_until control_place "$1" "$number" >/dev/null || harness_fail "window $1 shows no control $2"
    set -- "$1" $(control_place "$1" "$number")
    xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1 \
        2>>"$harness_dir/xdotool.log"
}

press_key() {
    window=$1
    shift
    # A key that closes the window makes the release that follows fail with BadWindow; what the
    # key did is for the test to check, so xdotool's complaint only goes to the log.
    xdotool key --window "$window" "$@" 2>>"$harness_dir/xdotool.log" || true
}

# Asks the server about this one window: a search over all windows can fail while another
# window is being destroyed, and would then report this one gone.
shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"
}

not_shown() {
    ! shown "$1"
}

press_until_closed() {
    presses=0
    while shown "$1"; do
        presses=$((presses + 1))
        [ $presses -le 5 ] || harness_fail "$2 does not close the window"
        press_key "$1" "$2"
        wait_for 3 not_shown "$1"
    done
}

screenshot() {
    mkdir -p "$ZVL_SHOT_DIR"
    "$ZVL_X_SCREENSHOT" "$ZVL_SHOT_DIR/$1.png" || harness_fail "no screenshot $1"
}
