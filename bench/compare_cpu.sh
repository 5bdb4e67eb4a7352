#!/usr/bin/env bash
# CPU and wake-ups per second while playing, side by side in one run: the player (window
# shown, one click on Play) and mpv --no-video --ao=pulse on the same .cue image, each with the
# sound server it plays through, on a private PulseAudio and on a private PipeWire (with
# WirePlumber and its PulseAudio service), both with a null sink. Wake-ups are the context
# switches of all of a process's threads. On PipeWire it also prints the stream's node.latency.
# Usage: bench/compare_cpu.sh SECONDS PROGRAM [SERVER...]   (servers: pulse pipewire)
source "$(dirname "$0")/../tests/e2e/common.bash"
seconds=${1:?seconds}
program=${2:?program}
shift 2
servers=("${@:-pulse}")
[ $# -eq 0 ] && servers=(pulse pipewire)
e2e_setup "$program"
"$(dirname "$program")/tests/disc_image" make "$E2E_DIR" 1 $((seconds + 15))
e2e_index_image 1 $((seconds + 15))

# sample PID...: CPU ticks and context switches of the processes, all threads.
sample() {
    local ticks=0 switches=0 pid t
    for pid in "$@"; do
        ticks=$((ticks + $(awk '{print $14 + $15}' "/proc/$pid/stat")))
        for t in /proc/"$pid"/task/*; do
            switches=$((switches + $(awk '/ctxt_switches/ {n += $2} END {print n}' "$t/status")))
        done
    done
    echo "$ticks $switches"
}
# measure NAME PLAYER_PID SERVER_PID...: the player and the server over the next SECONDS.
measure() {
    local name=$1 player=$2 p0 s0 p1 s1
    shift 2
    p0=$(sample "$player") s0=$(sample "$@")
    sleep "$seconds"
    p1=$(sample "$player") s1=$(sample "$@")
    awk -v name="$name" -v p0="$p0" -v p1="$p1" -v s0="$s0" -v s1="$s1" -v hz="$(getconf CLK_TCK)" -v n="$seconds" 'BEGIN {
        split(p0, a); split(p1, b); split(s0, c); split(s1, d)
        pc = (b[1] - a[1]) / hz / n * 100; sc = (d[1] - c[1]) / hz / n * 100
        printf "| %-34s | %5.2f%% | %5.0f/s | %5.2f%% | %5.0f/s | %5.2f%% | %5.0f/s |\n", name,
            pc, (b[2] - a[2]) / n, sc, (d[2] - c[2]) / n, pc + sc, (b[2] - a[2] + d[2] - c[2]) / n }'
}
echo "| $seconds s of play, server | player CPU | wake-ups | server CPU | wake-ups | together | wake-ups |"
echo "|---|---|---|---|---|---|---|"
for server in "${servers[@]}"; do
    E2E_SERVER=$server e2e_server
    printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
    e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
    e2e_geometry
    xdotool mousemove $((CLIENT_X + 18)) $((CLIENT_Y + 72)) click 1
    sleep 2
    [ "$server" = pipewire ] && pw-dump | python3 -c '
import json, sys
for o in json.load(sys.stdin):
    p = o.get("info", {}).get("props", {})
    if p.get("application.name") == "Quibrel" and p.get("media.class") == "Stream/Output/Audio":
        print("node.latency of the player'"'"'s stream:", p.get("node.latency"))' >&2
    measure "Quibrel on $server" "$E2E_PID" $(E2E_SERVER=$server e2e_server_pids)
    kill "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
    mpv --no-video --no-terminal --ao=pulse "$E2E_DIR/disc.cue" &
    E2E_PID=$!
    sleep 2
    measure "mpv --no-video --ao=pulse on $server" "$E2E_PID" $(E2E_SERVER=$server e2e_server_pids)
    kill "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
    E2E_SERVER=$server e2e_server_kill
done
