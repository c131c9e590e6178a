#!/bin/sh
# The Debian package: built with CPack, passed by lintian without an error or a warning (when
# lintian is installed), unpacked into a scratch root (no system install), and the program
# started under Xvfb from the Exec line of the packaged desktop entry, in a scratch folder. It
# shows its main window, Escape quits it, and it saves launcher.cfg there.
# Usage: package_test.sh <cpack> <build dir>
. "$(dirname "$0")/../window/harness.sh"
cpack=$1
build=$2

"$cpack" --config "$build/CPackConfig.cmake" -B "$harness_dir/package" >"$harness_dir/cpack.log" 2>&1 ||
    harness_fail "cpack: $(cat "$harness_dir/cpack.log")"
set -- "$harness_dir"/package/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || harness_fail "cpack made no single package: $*"
deb=$1
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
    harness_fail "the package does not depend on Qt Widgets: $(dpkg-deb -f "$deb" Depends)"

[ "$(dpkg-deb -f "$deb" Section)" != games ] ||
    harness_fail "the package is filed as a game: a launcher is not one"
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" >"$harness_dir/lintian.log" 2>&1 &&
        ! grep -E '^[EW]: ' "$harness_dir/lintian.log" >/dev/null ||
        harness_fail "lintian finds errors or warnings in the package: $(cat "$harness_dir/lintian.log")"
else
    echo "lintian is not installed: the package is not linted"
fi

root="$harness_dir/root"
dpkg-deb -x "$deb" "$root" || harness_fail "dpkg-deb cannot unpack $deb"
entry="$root/usr/share/applications/org.zarnvelmire.launcher.desktop"
notes=$(desktop-file-validate "$entry" 2>&1) && [ -z "$notes" ] ||
    harness_fail "desktop-file-validate notes on the packaged entry: $notes"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = /usr/bin/zarn-velmire-launcher ] || harness_fail "the packaged entry starts '$exec_line'"

start_xvfb
enter_run_dir
printf 'titlepic\t\t5\n' >launcher.cfg # a later run: straight to the main window
start_launcher "$root$exec_line"

window=$(wait_window "Zarn Velmire Launcher") ||
    harness_fail "the packaged program shows no main window: $(cat "$harness_dir/launcher.out")"
screenshot package-main
press_until_closed "$window" Escape

end_launcher "the packaged program"
grep -q "^titlepic		6$" launcher.cfg || harness_fail "launcher.cfg was not saved: $(cat launcher.cfg)"
echo "package: unpacked, started from its desktop entry, quit and saved"
