#!/usr/bin/env bash
# Where PipeWire loses audio under load: one long generated track played through the null sink
# of a private PipeWire (by the device, or by mpv --no-video --ao=pulse) while two busy loops
# keep both cores loaded, recorded at once by two recorders in two processes: parecord through
# the PulseAudio service and pw-record natively. A break in both recordings at the same disc
# frame was lost before the sink's monitor (the graph); a break in one only, by that recorder.
# Then, still under load, how late a real-time thread on this machine wakes from a 5 ms sleep, the margin the
# graph's clients have within one quantum (1024 frames are 23 ms at 44.1 kHz).
# Usage: bench/pipewire_loss.sh BUILD_DIR [SECONDS [quibrel|mpv]]
source "$(dirname "$0")/../tests/e2e/common.bash"
build="${1:?build directory}"
seconds="${2:-60}"
player="${3:-quibrel}"
E2E_SERVER=pipewire
e2e_headless
e2e_server
"$build/tests/disc_image" make "$E2E_DIR" 1 "$seconds"
e2e_record "$E2E_DIR/parecord.raw"
pw-record --target quibrel_null -P stream.capture.sink=true --latency 500ms --rate 44100 --channels 2 \
    --format s16 "$E2E_DIR/pw-record.wav" &
native=$!
e2e_wait_recording "$E2E_DIR/parecord.raw"
e2e_wait_recording "$E2E_DIR/pw-record.wav"
e2e_load 2
if [ "$player" = mpv ]; then
    mpv --no-video --ao=pulse --really-quiet "$E2E_DIR/disc.cue"
else
    QUIBREL_CDROM="$E2E_DIR/disc.cue" "$build/tests/device_play" 1 | grep underruns
fi
command -v python3 >/dev/null && python3 - <<'PY'
import os, time
os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(80))
late = []
end = time.monotonic() + 15
while time.monotonic() < end:
    t = time.monotonic()
    time.sleep(0.005)
    late.append((time.monotonic() - t - 0.005) * 1000)
late.sort()
print("a SCHED_FIFO thread woke from 5 ms sleeps late by: median %.2f ms, 99.9%% %.1f ms, worst %.1f ms, >23 ms %d times in 15 s"
      % (late[len(late) // 2], late[int(len(late) * 0.999)], late[-1], sum(x > 23 for x in late)))
PY
e2e_unload
e2e_wait_recorded "$E2E_DIR/parecord.raw" 0.5
e2e_stop_recording
kill -INT "$native"
wait "$native" || true
sox "$E2E_DIR/pw-record.wav" -t raw "$E2E_DIR/pw-record.raw"
for recording in parecord pw-record; do
    echo "$recording:"
    "$build/tests/disc_image" pieces "$E2E_DIR/disc.bin" "$E2E_DIR/$recording.raw" 0 0 2>&1 | grep -v "^disc_image: piece .* is the disc" || true
done
echo "$player played ${seconds} s on PipeWire with both cores loaded"
