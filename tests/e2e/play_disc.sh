#!/usr/bin/env bash
# The real program plays a three-track image through a null sink of the sound server
# (E2E_SERVER): one click on Play, and the recording of the sink holds tracks 1, 2 and 3 in order without a gap, although two
# busy loops keep both cores loaded all the while. At the end the player has stopped and
# rewound: the display is as it was before Play, the Play button is back.
source "$(dirname "$0")/common.bash"
e2e_play_image "$1" 3 2
panel="0 0 $((WW - 30)) 56"
play_button="2 58 33 29"
e2e_wait_stream
e2e_shot "$E2E_DIR/before.png"
e2e_client_crop "$E2E_DIR/before.png" "$panel" "$E2E_DIR/panel-before.png"

e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
e2e_load 2
stopped() { # stopped: whether the panel is as it was before Play
    e2e_looks_as "$E2E_DIR/panel-before.png" "$panel"
}
not_stopped() { ! stopped; }
xdotool mousemove $((client_x + 18)) $((client_y + 72)) click 1
e2e_wait_for 1 "the display did not change on Play" not_stopped

# Three tracks of two seconds; then the display returns to where it started.
e2e_wait_for --every 0.25 15 "the display did not return to Stopped, track 01" stopped
e2e_client_crop "$E2E_DIR/after.png" "$play_button" "$E2E_DIR/play-after.png"
# The click gave Play the focus, which Pause took over and handed back at the end: Play is back
# in its focused face.
convert "$(dirname "$0")/../../src/resources/faces/face5102.xpm" "$E2E_DIR/play-focused.png"
e2e_same "$E2E_DIR/play-focused.png" "$E2E_DIR/play-after.png" || fail "the Play button is not back with the focus"
e2e_wait_recorded "$E2E_DIR/heard.raw" 1.5
e2e_stop_recording
e2e_unload
"$DISC_IMAGE" compare "$E2E_DIR/disc.bin" "$E2E_DIR/heard.raw" || fail "the recording is not the disc"
echo "play_disc: ok"
