#!/usr/bin/env bash
# The CD-audio device against a real sound server: a private PulseAudio with a null sink, a
# short track of a generated image played through the device, the sink's monitor recorded,
# and the recording compared with the track sample for sample. Fails loudly when the server
# cannot start; it never passes without having heard the track.
source "$(dirname "$0")/common.bash"
e2e_tools "$1"
e2e_headless
e2e_pulse

"$DISC_IMAGE" make "$E2E_DIR" 2 1
e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
QUIBREL_CDROM="$E2E_DIR/disc.cue" DEVICE_PLAY_DELAY_MS=1000 "$DEVICE_PLAY" 2
e2e_wait_recorded "$E2E_DIR/heard.raw" 0.5
e2e_stop_recording
"$DISC_IMAGE" compare "$E2E_DIR/disc.bin" "$E2E_DIR/heard.raw" 1 || fail "the recording is not track 2"
