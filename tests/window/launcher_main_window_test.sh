#!/bin/sh
# What the real main window tells the window manager: an ordinary top-level window (listed in
# task bars: not modal, not transient for another window), with a minimise function and box but
# no maximise, and a fixed size. Escape still quits it.
# Usage: launcher_main_window_test.sh <launcher>
. "$(dirname "$0")/harness.sh"
launcher=$1

start_xvfb
enter_run_dir
printf 'titlepic\t\t3\n' >launcher.cfg # a later run: no welcome
start_launcher "$launcher"

main=$(wait_window "Zarn Velmire Launcher") || harness_fail "no main window"
screenshot launcher-main-window

type=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
case $type in
*"= _NET_WM_WINDOW_TYPE_NORMAL") ;;
*) harness_fail "the main window is no normal window: $type" ;;
esac
transient=$(xprop -id "$main" WM_TRANSIENT_FOR)
case $transient in
*"not found"*) ;;
*) harness_fail "the main window is transient for another: $transient" ;;
esac
state=$(xprop -id "$main" _NET_WM_STATE)
case $state in
*_NET_WM_STATE_MODAL*) harness_fail "the main window is marked modal: $state" ;;
esac

# Motif hints: flags, functions, decorations, ... Functions: 8 minimise, 16 maximise; 1 would
# mean "all but those named". Decorations: 32 the minimise box, 64 the maximise box.
hints=$(xprop -id "$main" _MOTIF_WM_HINTS)
set -- $(printf '%s\n' "$hints" | sed -n 's/^.* = //p' | tr -d ',')
[ $# -ge 3 ] || harness_fail "the main window gives no Motif hints: $hints"
flags=$(($1)) functions=$(($2)) decorations=$(($3))
[ $((flags & 1)) -ne 0 ] && [ $((functions & 1)) -eq 0 ] ||
    harness_fail "the Motif hints name no functions one by one: $hints"
[ $((functions & 8)) -ne 0 ] || harness_fail "the main window offers no minimise function: $hints"
[ $((functions & 16)) -eq 0 ] || harness_fail "the main window offers to maximise: $hints"
if [ $((flags & 2)) -ne 0 ]; then
    [ $((decorations & 1)) -eq 0 ] && [ $((decorations & 32)) -ne 0 ] &&
        [ $((decorations & 64)) -eq 0 ] ||
        harness_fail "the decorations are not a minimise box without a maximise box: $hints"
fi

sizes=$(xprop -id "$main" WM_NORMAL_HINTS)
least=$(printf '%s\n' "$sizes" | sed -n 's/^.*minimum size: //p')
most=$(printf '%s\n' "$sizes" | sed -n 's/^.*maximum size: //p')
[ -n "$least" ] && [ "$least" = "$most" ] || harness_fail "the main window's size is not fixed: $sizes"

press_until_closed "$main" Escape
end_launcher
grep -q "^titlepic		4$" launcher.cfg || harness_fail "launcher.cfg was not saved on quit"
echo "main window: a normal top-level window with a minimise box and a fixed size"
