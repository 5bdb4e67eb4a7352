#!/usr/bin/env bash
# Pauses and stops through a real sound server: the device plays a generated track through a
# private null sink of the sound server (E2E_SERVER) and is interrupted ten times at random
# places, going on each time from where it stopped; the sink's monitor, its silences left out, must be the whole track in
# order, not one frame repeated or lost at a break. Once resumed the way the player resumes, once
# with a plain play. Two busy loops keep both cores loaded all the while.
source "$(dirname "$0")/common.bash"
e2e_tools "$1"
e2e_headless
e2e_server
"$DISC_IMAGE" make "$E2E_DIR" 1 8
e2e_load 2

for kind in pause stop; do
    e2e_record "$E2E_DIR/$kind.raw"
    e2e_wait_recording "$E2E_DIR/$kind.raw"
    QUIBREL_CDROM="$E2E_DIR/disc.cue" DEVICE_PLAY_BREAKS=10 DEVICE_PLAY_BREAK=$kind "$DEVICE_PLAY" 1 \
        || fail "device_play ($kind) failed"
    e2e_wait_recorded "$E2E_DIR/$kind.raw" 1.5
    e2e_stop_recording
    "$DISC_IMAGE" pieces "$E2E_DIR/disc.bin" "$E2E_DIR/$kind.raw" 0 0 || fail "the recording with breaks ($kind) is not the disc"
done
e2e_unload
echo "device_breaks: ok"
