#!/usr/bin/env bash
# What the online title lookup costs a disc's arrival: time from exec to the CD Index dialog
# of an unknown image being on the screen, median of N runs, with the lookup off, with a local
# stand-in of the service answering after 50 ms, and with the service unreachable (a closed
# port). Usage: bench/online_lookup.sh build/quibrel [runs]   (build/tests/disc_image is used)
set -euo pipefail
program=$(realpath "$1")
runs=${2:-10}
here=$(dirname "$(realpath "$0")")
dir=$(mktemp -d /tmp/quibrel-bench.XXXXXX)
trap 'kill $xvfb $service 2>/dev/null; rm -rf "$dir"' EXIT
cp "$program" "$dir/quibrel"
"$(dirname "$program")/tests/disc_image" make "$dir" 3 2
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$dir/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$dir/display")" QUIBREL_WININI="$dir/WIN.INI" QUIBREL_CDROM="$dir/disc.cue"
python3 "$here/../tests/e2e/title_service.py" "$dir/port" "$dir/requests" --delay-ms 50 A B C &
service=$!
until [ -s "$dir/port" ]; do sleep 0.05; done

# measure LABEL ONLINELOOKUP URL: prints the median time to the dialog in ms.
measure() {
    local times=() i start pid
    for i in $(seq "$runs"); do
        printf '[information]\nversion=600\n[options]\nonlinelookup=%s\n' "$2" >"$dir/QBREL.INI"
        start=$(date +%s%N)
        QUIBREL_MUSICBRAINZ_URL=$3 "$dir/quibrel" >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --name '^CD Index$' >/dev/null 2>&1; do
            kill -0 $pid 2>/dev/null || { echo "$1: the program ended" >&2; exit 1; }
            sleep 0.002
        done
        times+=($((($(date +%s%N) - start) / 1000000)))
        kill $pid
        wait $pid 2>/dev/null || true
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v label="$1" '{ t[NR] = $1 }
        END { printf "%-34s median %d ms (min %d, max %d)\n", label, t[int((NR + 1) / 2)], t[1], t[NR] }'
}

measure "lookup off" 0 "http://127.0.0.1:1/ws/2"
measure "service answering in 50 ms" 1 "http://127.0.0.1:$(cat "$dir/port")/ws/2"
measure "service unreachable (closed port)" 1 "http://127.0.0.1:1/ws/2"
