#!/usr/bin/env bash
# Whole-process CPU use and peak memory of the player while it plays the demo disc, window
# shown and not minimised, through a PulseAudio null sink.
# Usage: bench/player_cpu.sh build/quibrel [SECONDS]
source "$(dirname "$0")/../tests/e2e/common.bash"
seconds=${2:-60}
e2e_setup "$1"
e2e_pulse
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
e2e_start QUIBREL_CDROM=demo
e2e_dismiss_cd_index
e2e_geometry
sleep 1
xdotool mousemove $((WX + 1 + 18)) $((WY + 20 + 72)) click 1
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$E2E_PID/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$E2E_PID/status")
awk -v t=$((after - before)) -v hz="$hz" -v n="$seconds" -v m="$hwm" 'BEGIN {
    cpu = t / hz; printf "player, demo disc: %.2f s CPU in %d s (%.2f%% of one core), peak RSS %.1f MB\n", cpu, n, cpu / n * 100, m / 1024 }'
