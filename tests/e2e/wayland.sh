#!/usr/bin/env bash
# The real program in a Wayland session (weston, headless, with XWayland): it asks for the X
# display, so its window is an X window there; it shows, and a click on Play plays the disc
# (the sound server's stream of the program runs).
source "$(dirname "$0")/common.bash"
e2e_weston "$1"
e2e_tools "$1"
e2e_pulse
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$DISC_IMAGE" make "$E2E_DIR" 2 20
e2e_index_image 2 20
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
E2E_WINDOW=$(e2e_wait_window '^Quibrel$' --onlyvisible)
e2e_geometry

# The headless compositor has no seat, and XWayland ends when the X test extension moves the
# pointer it lacks: the click goes to the window directly, at the Play button.
x_click="$(dirname "$1")/tests/x_click"
[ -x "$x_click" ] || fail "$x_click is not built"

# streams_running: how many of the server's streams play (are not corked).
streams_running() { pactl list sink-inputs | grep -c 'Corked: no' || true; }
[ "$(streams_running)" -eq 0 ] || fail "a stream plays before the click"
"$x_click" "$E2E_WINDOW" $((CLIENT_X - WX + 18)) $((CLIENT_Y - WY + 72))
stream_plays() { [ "$(streams_running)" -gt 0 ]; }
e2e_wait_for 5 "no stream plays after a click on Play" stream_plays
echo "wayland: ok"
