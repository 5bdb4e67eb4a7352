#!/usr/bin/env bash
# Whole-process start-up figures of the player under Xvfb: time from exec to the window being
# on the screen, and peak memory (VmHWM) a second later. Usage: bench/startup.sh build/quibrel [runs]
# With INDEX_DISCS=n the program starts beside a cdlist.idx of n discs (about 510 bytes each)
# that does not hold the inserted disc, so that every lookup reads the whole index. With
# ONLINE_LOOKUP=0 the online title lookup is off (QBREL.INI [options] onlinelookup).
set -euo pipefail
program=$(realpath "$1")
runs=${2:-10}
dir=$(mktemp -d /tmp/quibrel-bench.XXXXXX)
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
cp "$program" "$dir/quibrel"
printf '[information]\nversion=600\n[options]\nonlinelookup=%s\n' "${ONLINE_LOOKUP:-1}" >"$dir/QBREL.INI"
if [ -n "${INDEX_DISCS:-}" ]; then
    perl -e 'for my $d (1 .. $ARGV[0]) {
        print 20000 + $d, "\0", "Disc title number $d of the benchmark index", "\0", "12\0";
        print "Track $_ of disc $d with a longish title", "\0" for 1 .. 12;
        print "\1" }' "$INDEX_DISCS" >"$dir/cdlist.idx"
fi
# -noreset: a server that resets when its last client leaves refuses the next start.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$dir/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$dir/display")" QUIBREL_WININI="$dir/WIN.INI"
export QUIBREL_CDROM=${QUIBREL_CDROM:-demo}

for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$dir/quibrel" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Quibrel$' >/dev/null 2>&1; do
        kill -0 $pid 2>/dev/null || { echo "run $i: the program ended at start" >&2; exit 1; }
        sleep 0.002
    done
    shown=$(date +%s%N)
    sleep 1
    hwm=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    kill $pid
    wait $pid 2>/dev/null || true
    echo "run $i: window shown after $(((shown - start) / 1000000)) ms, peak RSS $((hwm / 1024)) MB"
done
