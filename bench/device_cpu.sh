#!/usr/bin/env bash
# Whole-process CPU time and peak memory of the device playing, for the demo disc and for a
# .cue image, through the silent real-time output (or the sound server with AUDIO=server).
# Usage: bench/device_cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
build="${1:?build directory}"
seconds="${2:-30}"
tool="$build/tests/device_play"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A one-track image long enough for the measurement.
"$build/tests/disc_image" make "$work" 1 $((seconds + 5))
audio="${AUDIO:-null}"
for disc in demo "$work/disc.cue"; do
    /usr/bin/time -f "%U %S %M" -o "$work/time" env QUIBREL_AUDIO="$audio" QUIBREL_CDROM="$disc" \
        DEVICE_PLAY_SECONDS="$seconds" "$tool" 1 >/dev/null
    read -r user sys rss < "$work/time"
    awk -v u="$user" -v s="$sys" -v r="$rss" -v n="$seconds" -v d="$(basename "$disc")" 'BEGIN {
        cpu = (u + s) / n * 60;
        printf "%-10s CPU %.2f s per minute of playback (%.2f%% of one core), peak RSS %.1f MB\n", d, cpu, cpu / 60 * 100, r / 1024 }'
done
