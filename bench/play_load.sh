#!/usr/bin/env bash
# Dropouts under load: the device plays one long generated track through the null sink of a
# private sound server (E2E_SERVER: pulse, the default, or pipewire) while two busy loops keep
# both cores loaded; reports the underruns the output counted and the gaps in the recording of the sink (pieces of sound beyond the first).
# Usage: [E2E_SERVER=pulse|pipewire] bench/play_load.sh BUILD_DIR [SECONDS]
source "$(dirname "$0")/../tests/e2e/common.bash"
build="${1:?build directory}"
seconds="${2:-600}"
e2e_headless
e2e_server
"$build/tests/disc_image" make "$E2E_DIR" 1 "$seconds"
e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
e2e_load 2
QUIBREL_CDROM="$E2E_DIR/disc.cue" "$build/tests/device_play" 1 | grep underruns
e2e_unload
e2e_stop_recording
"$build/tests/disc_image" pieces "$E2E_DIR/disc.bin" "$E2E_DIR/heard.raw" 0 0 | tail -n 1
echo "played ${seconds} s with both cores loaded"
