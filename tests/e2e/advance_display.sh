#!/usr/bin/env bash
# After a gapless advance the display shows what is heard: one click on Play of a three-track
# image through a PulseAudio null sink, and once the sink's monitor has carried 1.1 s of track 2
# (one polling tick and a little), the panel's track number reads 02.
source "$(dirname "$0")/common.bash"
e2e_play_image "$1" 3 3
row3() { # row3 OUT: the third line of the panel, where time, track number and status are shown
    e2e_shot "$E2E_DIR/shot.png"
    e2e_crop "$E2E_DIR/shot.png" "$client_x" $((client_y + 40)) $((WW - 30)) 16 "$1"
}
row3 "$E2E_DIR/stopped.png"

# The look of "02": Next plays track 2, Pause holds it there at its start (the time stays there).
row3_differs() { # row3_differs FROM OUT: whether the third line, kept as OUT, differs from FROM
    row3 "$2"
    ! e2e_same "$1" "$2"
}
e2e_click 5
e2e_wait_for 4 "the panel did not change on Next" row3_differs "$E2E_DIR/stopped.png" "$E2E_DIR/next.png"
e2e_click 0
e2e_wait_for 4 "the panel did not change on Pause" row3_differs "$E2E_DIR/next.png" "$E2E_DIR/paused.png"
e2e_click 1
row3_is() { # row3_is LOOK OUT: whether the third line, kept as OUT, looks as LOOK
    row3 "$2"
    e2e_same "$1" "$2"
}
e2e_wait_for --every 0.25 5 "Stop did not bring back track 01" row3_is "$E2E_DIR/stopped.png" "$E2E_DIR/now.png"
# The track number is the first stretch of columns that differs between the two.
read -r number_x number_w < <(convert "$E2E_DIR/stopped.png" "$E2E_DIR/paused.png" -compose difference -composite \
    -threshold 0 -scale "$((WW - 30))x1!" -depth 8 txt:- | awk -F'[,:]' 'NR > 1 {
        x = $1; on = ($0 !~ /#000000/)
        if (on && first < 0) first = x
        if (!on && first >= 0 && last < 0) last = x
    } BEGIN { first = -1; last = -1 } END { print first, last - first }')
[ "$number_x" -ge 0 ] && [ "$number_w" -gt 0 ] || fail "the track number was not found"
number() { e2e_crop "$1" "$number_x" 0 "$number_w" 16 "$2"; }
number "$E2E_DIR/paused.png" "$E2E_DIR/number-02.png"

parecord --device=quibrel_null.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
    "$E2E_DIR/heard.raw" &
RECORD_PID=$!
e2e_wait_recording "$E2E_DIR/heard.raw"
e2e_click 0
# heard_of_track2: frames of track 2 the recording holds so far (its frames start 2001, -201).
heard_of_track2() {
    python3 -c '
import struct, sys
raw = open(sys.argv[1], "rb").read()
frames = struct.iter_unpack("<hh", raw[: len(raw) // 4 * 4])
at = next((i for i, f in enumerate(frames) if f == (2001, -201)), None)
print(0 if at is None else len(raw) // 4 - at)' "$E2E_DIR/heard.raw"
}
track2_heard() { [ "$(heard_of_track2)" -ge 48510 ]; }
e2e_wait_for --every 0.05 10 "track 2 was not heard" track2_heard
row3 "$E2E_DIR/playing.png"
number "$E2E_DIR/playing.png" "$E2E_DIR/number-now.png"
e2e_same "$E2E_DIR/number-02.png" "$E2E_DIR/number-now.png" || fail "1.1 s into track 2 the panel does not show track 02"
e2e_stop_recording
echo "advance_display: ok"
