#!/usr/bin/env bash
# The CD-audio device against a real sound server: a private PulseAudio with a null sink, a
# short track of a generated image played through the device, the sink's monitor recorded,
# and the recording compared with the track sample for sample. Fails loudly when the server
# cannot start; it never passes without having heard the track.
source "$(dirname "$0")/common.bash"
tool="$(dirname "$1")/tests/device_play"
[ -x "$tool" ] || fail "$tool is not built"
E2E_DIR=$(mktemp -d /tmp/quibrel-e2e.XXXXXX)
trap e2e_cleanup EXIT
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
e2e_pulse

"$tool" --make-image "$E2E_DIR"
e2e_record "$E2E_DIR/heard.raw"
sleep 0.5
QUIBREL_CDROM="$E2E_DIR/disc.cue" DEVICE_PLAY_DELAY_MS=1000 "$tool" 2
sleep 0.5
e2e_stop_recording
"$tool" --compare "$E2E_DIR/heard.raw"
