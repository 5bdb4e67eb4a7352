#!/usr/bin/env bash
# The CD-audio device against a real sound server: a private PulseAudio with a null sink, a
# short track of a generated image played through the device, the sink's monitor recorded,
# and the recording compared with the track sample for sample. Fails loudly when the server
# cannot start; it never passes without having heard the track.
set -euo pipefail
program="$1"
tool="$(dirname "$program")/tests/device_play"
[ -x "$tool" ] || { echo "device_pulse: $tool is not built" >&2; exit 1; }
command -v pulseaudio >/dev/null && command -v parecord >/dev/null \
    || { echo "device_pulse: pulseaudio and parecord are needed (scripts/install-deps --test)" >&2; exit 1; }

work="$(mktemp -d)"
pa_pid=""
rec_pid=""
cleanup() {
    [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null || true
    [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
socket="$XDG_RUNTIME_DIR/pulse.sock"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
    -L "module-null-sink sink_name=quibrel_null rate=44100 format=s16le channels=2" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" &
pa_pid=$!
export PULSE_SERVER="unix:$socket"
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "device_pulse: the PulseAudio server did not start; its log:" >&2
    cat "$work/pulse.log" >&2 || true
    exit 1
fi
pactl set-default-sink quibrel_null

"$tool" --make-image "$work"
parecord --device=quibrel_null.monitor --raw --format=s16le --rate=44100 --channels=2 "$work/heard.raw" &
rec_pid=$!
sleep 0.5
QUIBREL_CDROM="$work/disc.cue" DEVICE_PLAY_DELAY_MS=1000 "$tool" 2
sleep 0.5
kill "$rec_pid"
wait "$rec_pid" 2>/dev/null || true
rec_pid=""
"$tool" --compare "$work/heard.raw"
