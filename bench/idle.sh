#!/usr/bin/env bash
# Idle cost: the player with a disc, stopped, window shown, through a private PulseAudio null
# sink: CPU and wake-ups per second (context switches of all its threads) over SECONDS.
# Usage: bench/idle.sh PROGRAM [SECONDS]
source "$(dirname "$0")/../tests/e2e/common.bash"
seconds=${2:-60}
e2e_setup "$1"
e2e_pulse
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$(dirname "$1")/tests/disc_image" make "$E2E_DIR" 3 60
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
sleep 2 # start-up done
ticks() { awk '{print $14 + $15}' "/proc/$E2E_PID/stat"; }
switches() { cat /proc/"$E2E_PID"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
t0=$(ticks) s0=$(switches)
sleep "$seconds"
t1=$(ticks) s1=$(switches)
awk -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s=$((s1 - s0)) -v n="$seconds" 'BEGIN {
    printf "idle (stopped): %.3f%% of one core, %.1f wake-ups per second over %d s\n", t / hz / n * 100, s / n, n }'
