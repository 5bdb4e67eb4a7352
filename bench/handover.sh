#!/usr/bin/env bash
# Whole-process figure of the one player per desktop: how long a second `quibrel` takes from
# exec to its end when it hands its request to the running player over a private session bus.
# Usage: bench/handover.sh build/quibrel [runs]
if [ -z "${QUIBREL_BENCH_BUS:-}" ]; then
    QUIBREL_BENCH_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
set -euo pipefail
program=$(realpath "$1")
runs=${2:-10}
dir=$(mktemp -d /tmp/quibrel-bench.XXXXXX)
trap 'kill $player $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
cp "$program" "$dir/quibrel"
printf '[information]\nversion=600\n' >"$dir/QBREL.INI"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$dir/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$dir/display")" QUIBREL_WININI="$dir/WIN.INI" QUIBREL_AUDIO=null
QUIBREL_CDROM=demo "$dir/quibrel" >/dev/null 2>&1 &
player=$!
until xdotool search --onlyvisible --name '^Quibrel$' >/dev/null 2>&1; do sleep 0.01; done
for i in $(seq "$runs"); do
    start=$(date +%s%N)
    "$dir/quibrel" >/dev/null 2>&1
    echo "run $i: handed over in $((($(date +%s%N) - start) / 1000000)) ms"
done
