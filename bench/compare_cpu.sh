#!/usr/bin/env bash
# CPU and peak memory while playing, side by side in one run through one private PulseAudio
# null sink: each given build of the player (window shown, one click on Play) and, when it is
# installed, mpv --no-video on the same .cue image.
# Usage: bench/compare_cpu.sh SECONDS PROGRAM [PROGRAM...]
source "$(dirname "$0")/../tests/e2e/common.bash"
seconds=${1:?seconds}
shift
e2e_setup "$1"
e2e_pulse
"$(dirname "$1")/tests/disc_image" make "$E2E_DIR" 1 $((seconds + 15))
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# measure NAME PID: CPU over the next SECONDS and the peak RSS of that process.
measure() {
    local before after hwm
    before=$(ticks "$2")
    sleep "$seconds"
    after=$(ticks "$2")
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$2/status")
    awk -v name="$1" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v n="$seconds" -v m="$hwm" 'BEGIN {
        printf "%-28s %.2f%% of one core over %d s, peak RSS %.1f MB\n", name, t / hz / n * 100, n, m / 1024 }'
}
for program in "$@"; do
    cp "$program" "$E2E_DIR/quibrel"
    rm -f "$E2E_DIR/QBREL.INI"
    printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
    e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
    e2e_geometry
    xdotool mousemove $((WX + 1 + 18)) $((WY + 20 + 72)) click 1
    sleep 2
    measure "player $(dirname "$program")" "$E2E_PID"
    kill "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
done
if command -v mpv >/dev/null; then
    mpv --no-video --no-terminal --ao=pulse "$E2E_DIR/disc.cue" &
    E2E_PID=$!
    sleep 2
    measure "mpv --no-video" "$E2E_PID"
else
    echo "mpv is not installed"
fi
