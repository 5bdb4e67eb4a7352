#!/usr/bin/env bash
# The real program plays a one-track image through a PulseAudio null sink: a tone that rises
# every 10 seconds. Play, then hold the forward seek button for about a second with real mouse
# presses: at the release (away from the button) the disc plays on from far later in the track, so the recording goes
# on in a higher tone, and the time readout has moved on. Then a middle double-click gives the
# strip and another gives the full window back at its place.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
tool="$(dirname "$1")/tests/disc_image"
[ -x "$tool" ] || fail "$tool is not built"
e2e_pulse
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$tool" tone "$E2E_DIR" 60
e2e_index_image 1 60

e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
e2e_geometry
full_x=$WX full_y=$WY full_w=$WW full_h=$WH
# Client coordinates start below the caption; the line height is 16, so the button row is at 58.
client_x=$((WX + 1)) client_y=$((WY + 20))
third_row="0 40 $((WW - 30)) 16" # time, track, status and mode
crop() { # crop SHOT "X Y W H" OUT: a part of the client area
    set -- "$1" $2 "$3"
    e2e_crop "$1" $((client_x + $2)) $((client_y + $3)) "$4" "$5" "$6"
}
# wait_row_change NAME: waits until the third row differs from the crop $E2E_DIR/NAME.png and
# keeps the new look as $E2E_DIR/row.png.
wait_row_change() {
    e2e_wait_for --every 0.2 10 "$2" row_changed "$1"
}
row_changed() { # row_changed NAME: whether the third row differs from NAME.png, kept as row.png
    e2e_shot "$E2E_DIR/shot.png"
    crop "$E2E_DIR/shot.png" "$third_row" "$E2E_DIR/row.png"
    ! e2e_same "$E2E_DIR/$1.png" "$E2E_DIR/row.png"
}
e2e_wait_stream
e2e_shot "$E2E_DIR/shot.png"
crop "$E2E_DIR/shot.png" "$third_row" "$E2E_DIR/stopped.png"

e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
xdotool mousemove $((client_x + 18)) $((client_y + 72)) click 1
wait_row_change stopped "the display did not change on Play"
cp "$E2E_DIR/row.png" "$E2E_DIR/playing.png"
wait_row_change playing "the time readout did not move while playing"
cp "$E2E_DIR/row.png" "$E2E_DIR/playing.png"

# Fast forward (x 142) held for about a second: some 18 ticks of 2 seconds. The mouse is let
# go over the display, away from the button: the button holds the mouse, so the release still
# ends the seek.
xdotool mousemove $((client_x + 158)) $((client_y + 72)) mousedown 1
sleep 1 # how long the button is held
e2e_shot "$E2E_DIR/held.png"
xdotool mousemove $((client_x + 60)) $((client_y + 10)) mouseup 1
e2e_wait_recorded "$E2E_DIR/heard.raw" 2
e2e_stop_recording
steps=$("$tool" pitches "$E2E_DIR/heard.raw" | tr '\n' ' ')
read -r -a heard <<<"$steps"
[ "${#heard[@]}" -ge 2 ] || fail "the recording holds the tone steps '$steps'"
[ "${heard[0]}" -eq 0 ] || fail "play did not start at the beginning: tone steps '$steps'"
[ "${heard[-1]}" -ge 2 ] || fail "play did not go on from the sought place: tone steps '$steps'"
crop "$E2E_DIR/held.png" "$third_row" "$E2E_DIR/held-row.png"
e2e_same "$E2E_DIR/playing.png" "$E2E_DIR/held-row.png" && fail "the time readout did not follow the seek"

# The strip and back, at the same place.
e2e_middle_double_click 60 30
e2e_wait_size "" 37
[ "$WW" -lt "$full_w" ] || fail "the strip is as wide as the full window ($WW)"
e2e_middle_double_click 200 18
e2e_wait_size "$full_w" "$full_h"
e2e_wait_place "$full_x" "$full_y"
echo "seek: ok (tone steps heard: $steps)"
