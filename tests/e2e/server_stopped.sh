#!/usr/bin/env bash
# A frozen sound server (E2E_SERVER) does not freeze the window: while a disc plays the server
# is stopped with SIGSTOP; Stop and then Play are clicked, and 100 ms after each click the
# window already shows it. Once the server runs again (SIGCONT) the disc is heard from where
# that Play started it, the disc's start, to its end.
source "$(dirname "$0")/common.bash"
e2e_play_image "$1" 1 6
panel="0 0 $((WW - 30)) 56"
shot_panel() { # shot_panel OUT
    e2e_shot "$E2E_DIR/shot.png"
    e2e_client_crop "$E2E_DIR/shot.png" "$panel" "$1"
}
shot_panel "$E2E_DIR/panel-stopped.png"
e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
e2e_click 0
e2e_wait_recorded "$E2E_DIR/heard.raw" 1.5
shot_panel "$E2E_DIR/panel-playing.png"
e2e_same "$E2E_DIR/panel-stopped.png" "$E2E_DIR/panel-playing.png" && fail "the display did not change on Play"

server=$(e2e_server_pids)
kill -STOP $server
e2e_click 1
sleep 0.1 # what is checked: the window shows the click 100 ms after it
shot_panel "$E2E_DIR/panel-now.png"
e2e_same "$E2E_DIR/panel-stopped.png" "$E2E_DIR/panel-now.png" || fail "100 ms after Stop the window does not show it"
e2e_click 0
sleep 0.1 # what is checked: the window shows the click 100 ms after it
shot_panel "$E2E_DIR/panel-now.png"
e2e_same "$E2E_DIR/panel-stopped.png" "$E2E_DIR/panel-now.png" && fail "100 ms after Play the window does not show it"
kill -CONT $server

stopped() { # stopped: whether the panel is as it was before Play
    shot_panel "$E2E_DIR/panel-now.png"
    e2e_same "$E2E_DIR/panel-stopped.png" "$E2E_DIR/panel-now.png"
}
e2e_wait_for --every 0.25 15 "the disc did not come to its end" stopped
e2e_wait_recorded "$E2E_DIR/heard.raw" 1.5
e2e_stop_recording
ending=$("$DISC_IMAGE" ending "$E2E_DIR/disc.bin" "$E2E_DIR/heard.raw") || fail "the disc's end was not heard: $ending"
[[ "$ending" == *" from frame 0 to its end"* ]] || fail "after SIGCONT the disc was not heard from its start: $ending"
echo "server_stopped: ok"
