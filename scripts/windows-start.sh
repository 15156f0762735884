#!/bin/sh
# The Windows installer as a technician meets it, under wine on an X server
# of its own: a silent install (setup.exe /S) into a fresh wine prefix, the
# installed program started until its splash is on screen (one screenshot,
# build-windows/windows-splash.png), then a silent uninstall that leaves the
# user's answers and auto-save alone. scripts/windows.sh --test runs it.
#   scripts/windows-start.sh build-windows/attestation-<version>-setup.exe
# Every wine step has a time limit, so that a hang cannot stall the tests.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
build=$(dirname "$installer")
template="$build/wine/template"
title="Аттестация педагогических работников"
app_id=io.github.pedattestation.attestation

fail() {
    echo "windows-start.sh: FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/attestation-windows-start.XXXXXX")
xvfb_pid=""
cleanup() {
    WINEPREFIX="$work/prefix" timeout 30 wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
"$root/tests/wine-prefix.sh" "$template" "$work/prefix"
mkdir -p "$work/home"
export WINEPREFIX="$work/prefix" HOME="$work/home" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# An X server of its own, on the first free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

echo "== silent install into a fresh wine prefix"
timeout -k 10 180 wine "$installer" /S || fail "setup.exe /S failed"
timeout 60 wineserver -w
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Attestation"
for file in attestation.exe attestation-localchannel.dll uninstall.exe Qt6Core.dll Qt6Network.dll platforms/qwindows.dll translations/qtbase_ru.qm qt.conf; do
    [ -f "$installed/$file" ] || fail "the installer did not put $file into Program Files\\Attestation"
done
[ -f "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk" ] ||
    fail "no Start-menu entry «$title»"
[ -f "$drive_c/users/Public/Desktop/$title.lnk" ] || fail "no desktop shortcut «$title»"
grep -q "Uninstall\\\\\\\\$app_id\\]" "$WINEPREFIX/system.reg" || fail "no entry in Apps & features"
grep -A12 "Uninstall\\\\\\\\$app_id\\]" "$WINEPREFIX/system.reg" | grep -q '"DisplayName"=' ||
    fail "the Apps & features entry has no name"
# A GUI program (no console window behind it), with the manifest that asks
# for no administrator rights, per-monitor DPI and long paths.
x86_64-w64-mingw32-objdump -p "$installed/attestation.exe" | grep -q 'Subsystem.*Windows GUI' ||
    fail "attestation.exe is a console program"
for setting in 'level="asInvoker"' PerMonitorV2 longPathAware; do
    grep -q "$setting" "$installed/attestation.exe" || fail "the manifest lacks $setting"
done

echo "== the installed program starts"
timeout -k 10 120 wine "C:\\Program Files\\Attestation\\attestation.exe" >/dev/null 2>&1 &
program=$!
window=""
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --class attestation.exe 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || fail "the program ended before its splash was shown"
    sleep 0.1
done
[ -n "$window" ] || fail "no window of the program within 60 s"
# The splash paints its picture once mapped.
sleep 2
import -window "$window" "$build/windows-splash.png" || fail "no screenshot"
geometry=$(xwininfo -id "$window" | sed -n 's/.*-geometry //p')
echo "splash shown: $geometry, $build/windows-splash.png"
WINEPREFIX="$work/prefix" timeout 30 wineserver -k || true
wait "$program" 2>/dev/null || true

echo "== silent uninstall keeps the user's data"
user_data="$drive_c/users/$(id -un)"
mkdir -p "$user_data/AppData/Local/attestation" "$user_data/Desktop/Evaluation"
echo '<persons/>' >"$user_data/AppData/Local/attestation/Evaluation.tmp"
echo '<persons/>' >"$user_data/Desktop/Evaluation/answers.xml"
timeout -k 10 120 wine "C:\\Program Files\\Attestation\\uninstall.exe" /S || fail "uninstall.exe /S failed"
# The uninstaller goes on as a copy of itself; wait for it.
timeout 120 wineserver -w
[ ! -e "$installed/attestation.exe" ] || fail "the program is still in Program Files after uninstalling"
[ ! -e "$drive_c/users/Public/Desktop/$title.lnk" ] || fail "the desktop shortcut is still there"
if grep -q "Uninstall\\\\\\\\$app_id\\]" "$WINEPREFIX/system.reg"; then
    fail "the Apps & features entry is still there"
fi
[ -f "$user_data/AppData/Local/attestation/Evaluation.tmp" ] || fail "uninstalling removed the auto-save"
[ -f "$user_data/Desktop/Evaluation/answers.xml" ] || fail "uninstalling removed the answers"
echo "windows-start.sh: installed, started, uninstalled"
