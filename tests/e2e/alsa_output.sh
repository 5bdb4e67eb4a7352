#!/usr/bin/env bash
# Without a sound server the device plays through ALSA's default device. The test's own ALSA
# configuration makes that device a file over the null device, so the file holds what was
# played: a whole track interrupted five times by a stop and a plain play is the track, every
# frame once and in order. The one line on standard error says which output was chosen.
source "$(dirname "$0")/common.bash"
e2e_tools "$1"
e2e_headless
export HOME="$E2E_DIR/home"
mkdir "$HOME"
export PULSE_SERVER="unix:$E2E_DIR/no-server"
cat >"$E2E_DIR/asound.conf" <<CONF
pcm.!default {
    type file
    slave.pcm { type null }
    file "$E2E_DIR/played.raw"
    format "raw"
}
CONF
export ALSA_CONFIG_PATH="$E2E_DIR/asound.conf"
"$DISC_IMAGE" make "$E2E_DIR" 1 20

QUIBREL_CDROM="$E2E_DIR/disc.cue" DEVICE_PLAY_BREAKS=5 DEVICE_PLAY_BREAK=stop "$DEVICE_PLAY" 1 2>"$E2E_DIR/stderr" \
    || fail "device_play failed: $(cat "$E2E_DIR/stderr")"
[ "$(grep -c 'playing through ALSA' "$E2E_DIR/stderr")" = 1 ] || fail "the output was not named once: $(cat "$E2E_DIR/stderr")"
"$DISC_IMAGE" pieces "$E2E_DIR/disc.bin" "$E2E_DIR/played.raw" || fail "what ALSA played is not the disc"
echo "alsa_output: ok"
