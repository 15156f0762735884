#!/bin/sh
# The program sets its Russian locale before it starts any thread: before
# the item banks' thread (whose resource reads copy the locale) and the
# toolkit's own. A library preloaded in place of QLocale::setDefault reports
# the threads started by then and ends the run.
#   locale-order.sh <program> <probe library>      (in a fresh HOME/TMPDIR)
set -u
program=$1
probe=$2
report="${TMPDIR:-/tmp}/locale-order.report"
rm -f "$report"
# A sanitizer runtime wants to be loaded first; here it cannot be.
LD_PRELOAD=$probe LOCALE_ORDER_REPORT=$report ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    QT_QPA_PLATFORM=offscreen timeout 60 "$program"
[ -f "$report" ] || { echo "FAIL: the program never set its locale" >&2; exit 1; }
if ! grep -qx 'threads started 0' "$report"; then
    echo "FAIL: the locale was set with other threads running ($(cat "$report"))" >&2
    exit 1
fi
echo "PASS: the locale was set while the program's first thread was its only one"
