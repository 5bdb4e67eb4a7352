#!/usr/bin/env bash
# The real program under Xvfb: the window stands at the centre of the screen with its light grey
# client, black panel and cyan text, and closing it (Alt+F4, or Close in the system menu) ends
# the program and writes the window's place to QBREL.INI.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"

e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
e2e_geometry
[ "$WX" -eq $(((1024 - WW) / 2)) ] || fail "window not centred horizontally: x $WX, width $WW"
[ "$WY" -eq $(((768 - WH) / 2)) ] || fail "window not centred vertically: y $WY, height $WH"

shot="$E2E_DIR/startup.png"
e2e_shot "$shot"
# Client area: light grey just below the caption, left of the buttons.
[ "$(e2e_pixel "$shot" $((WX + 1)) $((WY + 21)))" = "192,192,192" ] || fail "client is not light grey"
# The panel: black at its top-left corner, with cyan text in its status line.
[ "$(e2e_pixel "$shot" $((WX + 5)) $((WY + 24)))" = "0,0,0" ] || fail "panel is not black"
cyan=$(e2e_count "$shot" "$WX" $((WY + 20)) "$WW" 60 0 199 199)
[ "$cyan" -gt 200 ] || fail "too little cyan text on the panel ($cyan pixels)"
# Caption bar: dark blue or white, never the client's grey.
[ "$(e2e_pixel "$shot" $((WX + WW / 2 + 60)) $((WY + 3)))" != "192,192,192" ] || fail "no caption bar"

e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
[ "$(e2e_ini x1)" = "$WX" ] || fail "x1 is '$(e2e_ini x1)', expected $WX"
[ "$(e2e_ini y1)" = "$WY" ] || fail "y1 is '$(e2e_ini y1)', expected $WY"
[ "$(e2e_ini winsize)" = "0" ] || fail "winsize is '$(e2e_ini winsize)'"

# Second start: the saved place is taken; the system menu's Close ends the program too.
sed -i 's/^x1=.*/x1=40/; s/^y1=.*/y1=30/' "$E2E_DIR/QBREL.INI"
e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
e2e_geometry
[ "$WX" -eq 40 ] && [ "$WY" -eq 30 ] || fail "saved place not taken: $WX,$WY"
before=$(e2e_visible_windows)
xdotool mousemove $((WX + 5)) $((WY + 5)) click 1
e2e_wait_for 5 "the system menu did not open" e2e_more_windows "$before"
xdotool key c
e2e_wait_exit
[ "$(e2e_ini x1)" = "40" ] || fail "x1 after system-menu close is '$(e2e_ini x1)'"
echo "startup: ok"
