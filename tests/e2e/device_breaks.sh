#!/usr/bin/env bash
# Pauses and stops through a real sound server: the device plays a generated track through a
# private PulseAudio null sink and is interrupted ten times at random places, going on each time
# from where it stopped; the sink's monitor, its silences left out, must be the whole track in
# order. Once resumed the way the player resumes, once with a plain play. A null sink's monitor
# keeps what the sink mixed ahead even when the server takes it back, so a break may show up to
# the sink's latency (one 10 ms request of the output, 441 frames) repeated or lost there.
source "$(dirname "$0")/common.bash"
tool="$(dirname "$1")/tests/device_play"
image="$(dirname "$1")/tests/disc_image"
[ -x "$tool" ] && [ -x "$image" ] || fail "$tool and $image must be built"
E2E_DIR=$(mktemp -d /tmp/quibrel-e2e.XXXXXX)
trap e2e_cleanup EXIT
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
e2e_pulse
"$image" make "$E2E_DIR" 1 8

for kind in pause stop; do
    e2e_record "$E2E_DIR/$kind.raw"
    e2e_wait_recording "$E2E_DIR/$kind.raw"
    QUIBREL_CDROM="$E2E_DIR/disc.cue" DEVICE_PLAY_BREAKS=10 DEVICE_PLAY_BREAK=$kind "$tool" 1 \
        || fail "device_play ($kind) failed"
    e2e_stop_recording
    "$image" pieces "$E2E_DIR/disc.bin" "$E2E_DIR/$kind.raw" 0 441 || fail "the recording with breaks ($kind) is not the disc"
done
echo "device_breaks: ok"
