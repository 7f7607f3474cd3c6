#!/bin/sh
# Starts (start) or ends (stop) the wine session the Windows tests share.
#   wine_prefix.sh start|stop WINE PREFIX_DIR
# start creates the prefix if needed, and leaves a wine server that stays
# for a while after its last program (-p) with wine's own background
# programs running, started with standard streams on /dev/null.  Without
# it each program would start them anew, a few seconds each, and they
# would keep its output pipes open until they end.  stop ends them.
set -u
action=$1 wine=$2
WINEPREFIX=$3 WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
case "$action" in
  start)
    mkdir -p "$WINEPREFIX" || exit 1
    # A session left by an interrupted run (or still ending) goes first.
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w
    "$wineserver" -p120 </dev/null >/dev/null 2>&1 || exit 1
    "$wine" wineboot --init </dev/null >/dev/null 2>&1 || exit 1
    ;;
  stop)
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w
    ;;
esac
