#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program through its normal shutdown: the window's
# place is written to QBREL.INI and, with autostop set, the disc is stopped.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"

for signal in TERM INT HUP; do
    printf '[information]\nversion=600\n[player]\nautostop=1\n[position]\nx1=40\ny1=30\n' >"$E2E_DIR/QBREL.INI"
    e2e_start QUIBREL_CDROM=demo
    xdotool windowmove --sync "$E2E_WINDOW" 120 90
    e2e_geometry
    kill -s "$signal" "$E2E_PID"
    e2e_wait_exit
    [ "$(e2e_ini x1)" = "$WX" ] || fail "SIG$signal: x1 is '$(e2e_ini x1)', expected $WX"
    [ "$(e2e_ini y1)" = "$WY" ] || fail "SIG$signal: y1 is '$(e2e_ini y1)', expected $WY"
    [ "$(e2e_ini winsize)" = "0" ] || fail "SIG$signal: winsize not written"
done
echo "signals: ok"
