#!/usr/bin/env bash
# The real program under Xvfb: a middle double-click on the window shrinks it to the strip
# (no caption bar, the buttons and the black time display), which moves by dragging it anywhere
# outside its buttons; another middle double-click brings the full-size window back at its
# place. Each layout keeps its own place, and the strip survives a restart. Exit in the
# strip's pop-up menu ends the program in the strip.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
printf '[information]\nversion=600\n[position]\nx1=100\ny1=80\nx2=300\ny2=200\n' >"$E2E_DIR/QBREL.INI"

strip_height=37 # 35 and a one-pixel border above and below
# to_strip X Y: a middle double-click on the full window's display gives the strip at X,Y.
to_strip() {
    e2e_middle_double_click 60 30
    e2e_wait_size "" $strip_height
    e2e_wait_place "$1" "$2"
}
# to_full: a middle double-click on the strip's display gives the full window at its place.
to_full() {
    e2e_middle_double_click 200 18
    e2e_wait_size "$full_w" "$full_h"
    e2e_wait_place 100 80
}

e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
e2e_wait_place 100 80
full_w=$WW full_h=$WH
to_strip 300 200
[ "$WW" -lt "$full_w" ] || fail "the strip is as wide as the full window ($WW)"
# Once the strip is painted: no caption bar (light grey just inside the border above the
# buttons, between Eject and the panel), the panel black, with cyan digits.
shot="$E2E_DIR/strip.png"
strip_look() {
    [ "$(e2e_pixel "$shot" $((WX + 1 + 178)) $((WY + 2)))" = "192,192,192" ] \
        && [ "$(e2e_pixel "$shot" $((WX + 1 + 180)) $((WY + 1 + 5)))" = "0,0,0" ]
}
strip_shown() { # strip_shown: a screenshot, and whether the strip looks so in it
    e2e_shot "$shot"
    strip_look
}
e2e_wait_for 5 "the strip shows a caption bar or no black panel" strip_shown
cyan=$(e2e_count "$shot" $((WX + 180)) "$WY" $((WW - 180)) "$WH" 0 199 199)
[ "$cyan" -gt 20 ] || fail "too little cyan in the strip's display ($cyan pixels)"

# Dragged by its display, the strip moves.
xdotool mousemove $((WX + 200)) $((WY + 18)) mousedown 1
xdotool mousemove $((WX + 230)) $((WY + 38))
xdotool mousemove $((WX + 260)) $((WY + 58)) mouseup 1
e2e_wait_place 360 240
to_full
to_strip 360 240

e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
[ "$(e2e_ini winsize)" = "1" ] || fail "winsize is '$(e2e_ini winsize)'"
[ "$(e2e_ini x2),$(e2e_ini y2)" = "360,240" ] || fail "the strip's place is $(e2e_ini x2),$(e2e_ini y2)"
[ "$(e2e_ini x1),$(e2e_ini y1)" = "100,80" ] || fail "the full window's place is $(e2e_ini x1),$(e2e_ini y1)"

# The next start shows the strip at its place; a middle double-click gives the full window.
e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
e2e_wait_size "" $strip_height
e2e_wait_place 360 240
to_full
to_strip 360 240

# A right click on the strip opens its pop-up menu, a second window of the program; Exit is
# its last entry.
xdotool mousemove $((WX + 200)) $((WY + 18)) click 3
e2e_wait_for 5 "no pop-up menu" e2e_more_windows 1
xdotool key Up Return
e2e_wait_exit
[ "$(e2e_ini winsize)" = "1" ] || fail "winsize after Exit is '$(e2e_ini winsize)'"
echo "compact: ok"
