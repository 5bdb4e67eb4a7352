#!/usr/bin/env bash
# A program played through a PulseAudio null sink: on a four-track image the user clicks P, picks
# track 3 and Add, track 1 and Add in the "Program CD" dialog, and OK. The recording of the sink
# holds track 3 and then track 1, and the player stops after them with the Play button back.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
tool="$(dirname "$1")/tests/disc_image"
[ -x "$tool" ] || fail "$tool is not built"
e2e_pulse
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
seconds=2
"$tool" make "$E2E_DIR" 4 $seconds
"$tool" join "$E2E_DIR/disc.bin" $seconds "$E2E_DIR/program.bin" 3 1
# The index knows this disc of 8 seconds, so that no CD Index dialog asks for its titles.
e2e_index_disc 8 "Four Tracks" One Two Three Four

e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
e2e_geometry
play_button="2 58 33 29"
e2e_wait_stream
e2e_shot "$E2E_DIR/before.png"
e2e_client_crop "$E2E_DIR/before.png" "$play_button" "$E2E_DIR/play-before.png"

# The P button: the middle one of the three small buttons at the right.
xdotool mousemove $((CLIENT_X + WW - 14)) $((CLIENT_Y + 44)) click 1
dialog=$(e2e_wait_window '^Program CD$')
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
e2e_wait_for 10 "the Program CD dialog was not painted" e2e_painted "$dialog"
# Dialog units to screen pixels, from the dialog's client size (187 x 154 units).
frame=4 caption=22 # the modal frame and the caption bar
dx() { echo $((DX + frame + ($1) * (DWIDTH - 2 * frame) / 187)); }
dy() { echo $((DY + frame + caption + ($1) * (DHEIGHT - 2 * frame - caption) / 154)); }
row_height=16 # a list line of the system font
available_row() { echo $(($(dy 30) + 2 + ($1 - 1) * row_height + row_height / 2)); }
add_button="$(dx 27) $(dy 84)"
xdotool mousemove "$(dx 40)" "$(available_row 3)" click 1
xdotool mousemove $add_button click 1
xdotool mousemove "$(dx 40)" "$(available_row 1)" click 1
xdotool mousemove $add_button click 1

e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
xdotool mousemove "$(dx 167)" "$(dy 14)" click 1
e2e_wait_gone '^Program CD$'

# Two tracks of two seconds; then the Play button is back.
play_shown() { # play_shown: whether the Play button looks as it did before
    e2e_looks_as "$E2E_DIR/play-before.png" "$play_button"
}
play_gone() { ! play_shown; }
e2e_wait_for 5 "the program did not start playing" play_gone
e2e_wait_for --every 0.25 $((2 * seconds + 10)) "the player did not stop after the program" play_shown
e2e_wait_recorded "$E2E_DIR/heard.raw" 1.5
e2e_stop_recording
"$tool" compare "$E2E_DIR/program.bin" "$E2E_DIR/heard.raw" || fail "the recording is not tracks 3 and 1"
echo "program_play: ok"
