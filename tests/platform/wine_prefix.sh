#!/bin/sh
# Creates (or updates) the wine prefix the Windows tests share and waits
# until wine has finished with it: the first start of wine in a new prefix
# takes seconds, which every test would pay otherwise.
#   wine_prefix.sh WINE PREFIX_DIR
set -u
wine=$1
WINEPREFIX=$2 WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
mkdir -p "$WINEPREFIX" || exit 1
"$wine" wineboot --init || exit 1
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
"$wineserver" -w
