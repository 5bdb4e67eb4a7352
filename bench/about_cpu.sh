#!/usr/bin/env bash
# Whole-process CPU use of the player while the About box scrolls, no disc in the drive.
# Usage: bench/about_cpu.sh build/quibrel [SECONDS]
source "$(dirname "$0")/../tests/e2e/common.bash"
seconds=${2:-60}
e2e_setup "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
e2e_system_menu Up Return
e2e_wait_window "About Quibrel"
sleep 3 # past the first rest on the picture
ticks() { awk '{print $14 + $15}' "/proc/$E2E_PID/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v n="$seconds" 'BEGIN {
    cpu = t / hz; printf "player, About box scrolling: %.2f s CPU in %d s (%.2f%% of one core)\n", cpu, n, cpu / n * 100 }'
