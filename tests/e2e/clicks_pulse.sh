#!/usr/bin/env bash
# The real program through a null sink of the sound server (E2E_SERVER) takes ordinary clicks
# without losing its sound: Play, Stop, Play, Next, Previous, Stop, Play a second apart, then eight quick Next/Previous
# clicks; the disc then plays on to its end, and the last sound heard is the disc up to its end.
# Then the same play with the sound server killed and started again: the display keeps time,
# the disc ends when it should, and the sound comes back.
source "$(dirname "$0")/common.bash"
e2e_play_image "$1" 3 3
panel="0 0 $((WW - 30)) 56"
shot_panel() { # shot_panel OUT
    e2e_shot "$E2E_DIR/shot.png"
    e2e_crop "$E2E_DIR/shot.png" $((client_x)) $((client_y)) $((WW - 30)) 56 "$1"
}
# wait_stopped SECONDS: waits until the panel is as it was before the first Play.
wait_stopped() {
    e2e_wait_for --every 0.25 "$1" "the disc did not come to its end" stopped
}
stopped() { # stopped: whether the panel is as it was before the first Play
    shot_panel "$E2E_DIR/panel-now.png"
    e2e_same "$E2E_DIR/panel-before.png" "$E2E_DIR/panel-now.png"
}
shot_panel "$E2E_DIR/panel-before.png"

e2e_record "$E2E_DIR/clicks.raw"
e2e_wait_recording "$E2E_DIR/clicks.raw"
for place in 0 1 0 5 2 1 0; do
    e2e_click $place
    sleep 1 # the clicks of the sequence come a second apart
done
for place in 5 2 5 2 5 2 5 2; do
    e2e_click $place
    sleep 0.1 # the quick clicks come a tenth of a second apart
done
wait_stopped 20
e2e_wait_recorded "$E2E_DIR/clicks.raw" 0.5
e2e_stop_recording
"$DISC_IMAGE" ending "$E2E_DIR/disc.bin" "$E2E_DIR/clicks.raw" || fail "after the clicks the disc was not heard to its end"

e2e_click 0
sleep 1.5 # the disc plays a while before its server goes
e2e_server_kill
sleep 1 # the server stays away a second while the disc plays on
e2e_server
e2e_record "$E2E_DIR/restart.raw"
e2e_wait_recording "$E2E_DIR/restart.raw"
wait_stopped 15
e2e_wait_recorded "$E2E_DIR/restart.raw" 0.5
e2e_stop_recording
"$DISC_IMAGE" ending "$E2E_DIR/disc.bin" "$E2E_DIR/restart.raw" || fail "the sound did not come back after the server restarted"
kill -0 "$E2E_PID" || fail "the program ended"
echo "clicks_pulse: ok"
