#!/usr/bin/env bash
# Stop to silence and play to sound at the sink's monitor, server included: the device plays a
# generated track through the null sink of a private sound server (E2E_SERVER: pulse, the
# default, or pipewire) and is interrupted COUNT times, by a pause and resume or by a stop and
# a play from the stopped place (KIND pause or stop); the monitor is recorded with a short
# latency and each piece of it time-stamped on arrival. Figures include the recording's own
# latency, so they are upper bounds. Also reports the frames repeated and lost at the breaks.
# Usage: [E2E_SERVER=pulse|pipewire] bench/command_latency.sh BUILD_DIR [COUNT [KIND]]
source "$(dirname "$0")/../tests/e2e/common.bash"
build="${1:?build directory}"
count="${2:-20}"
kind="${3:-pause}"
e2e_headless
e2e_server
"$build/tests/disc_image" make "$E2E_DIR" 1 $((count + 10))

mkfifo "$E2E_DIR/monitor"
parecord --device=quibrel_null.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=5 \
    >"$E2E_DIR/monitor" &
RECORD_PID=$!
python3 -c '
import os, sys, time
out = open(sys.argv[1], "wb"); stamps = open(sys.argv[2], "w"); total = 0
while True:
    data = os.read(0, 4096)
    if not data:
        break
    now = time.monotonic()
    out.write(data); total += len(data)
    stamps.write("%.6f %d\n" % (now, total // 4))
' "$E2E_DIR/heard.raw" "$E2E_DIR/stamps" <"$E2E_DIR/monitor" &
stamper=$!
e2e_wait_recording "$E2E_DIR/heard.raw"
QUIBREL_CDROM="$E2E_DIR/disc.cue" DEVICE_PLAY_DELAY_MS=500 DEVICE_PLAY_BREAKS="$count" DEVICE_PLAY_BREAK="$kind" \
    "$build/tests/device_play" 1 >"$E2E_DIR/commands"
sleep 0.5
e2e_stop_recording
wait "$stamper"
python3 - "$E2E_DIR/heard.raw" "$E2E_DIR/stamps" "$E2E_DIR/commands" <<'PY'
import bisect, struct, sys
raw = open(sys.argv[1], "rb").read()
frames = len(raw) // 4
samples = struct.unpack("<%dh" % (frames * 2), raw[: frames * 4])
sound = [samples[2 * i] != 0 or samples[2 * i + 1] != 0 for i in range(frames)]
stamps = [tuple(map(float, l.split())) for l in open(sys.argv[2])]
ends = [int(e) for _, e in stamps]
def time_of(frame):  # when the monitor handed this frame over
    k = bisect.bisect_left(ends, frame + 1)
    t, end = stamps[min(k, len(stamps) - 1)]
    return t - (end - 1 - frame) / 44100.0
def frame_at(t):
    lo, hi = 0, frames - 1
    while lo < hi:
        mid = (lo + hi) // 2
        if time_of(mid) < t: lo = mid + 1
        else: hi = mid
    return lo
commands = [(l.split()[1], float(l.split()[3])) for l in open(sys.argv[3]) if " at " in l]
stops, plays = [], []
for i, (what, t) in enumerate(commands):
    until = commands[i + 1][1] if i + 1 < len(commands) else time_of(frames - 1)
    f, last = frame_at(t), frame_at(until)
    want = (lambda s: not s) if what == "stop" else (lambda s: s)
    while f < last and not want(sound[f]):
        f += 1
    if f < last:
        (stops if what == "stop" else plays).append((time_of(f) - t) * 1000)
for name, xs in (("stop to silence", stops), ("play to sound", plays)):
    xs.sort()
    if xs:
        print("%s: median %.1f ms, max %.1f ms over %d commands" % (name, xs[len(xs) // 2], xs[-1], len(xs)))
PY
"$build/tests/disc_image" pieces "$E2E_DIR/disc.bin" "$E2E_DIR/heard.raw" 0 0 | tail -n 1
