#!/usr/bin/env bash
# The compact strip under a real window manager (openbox), which moves it on the program's
# request: dragged by its display it follows the mouse, and the place it was left at is the
# one saved at the end.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_openbox
printf '[information]\nversion=600\n[position]\nwinsize=1\nx1=100\ny1=80\nx2=300\ny2=200\n' >"$E2E_DIR/QBREL.INI"
e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
# The shown window: the toolkit also names a hidden leader window of its own.
E2E_WINDOW=$(e2e_wait_window '^Quibrel$' --onlyvisible)
e2e_wait_size "" 37
e2e_wait_place 300 200

# The window manager takes over once the mouse has travelled a little: the strip follows the
# rest of the way.
xdotool mousemove $((WX + 200)) $((WY + 18)) mousedown 1
for step in $(seq 1 8); do
    xdotool mousemove $((WX + 200 + 10 * step)) $((WY + 18 + 5 * step))
done
xdotool mouseup 1
moved() { # moved: whether the strip has come at least as far as 340,220; its place when not
    e2e_geometry
    [ "$WX" -ge 340 ] && [ "$WY" -ge 220 ] && return 0
    echo "$WX,$WY"
    return 1
}
e2e_wait_for 5 "the dragged strip is at" moved
[ "$WX" -ge 340 ] && [ "$WX" -le 380 ] && [ "$WY" -ge 220 ] && [ "$WY" -le 240 ] \
    || fail "the dragged strip is at $WX,$WY"
[ "$WH" -eq 37 ] || fail "the strip is ${WH} high after the drag"
left=$WX top=$WY

e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
[ "$(e2e_ini x2),$(e2e_ini y2)" = "$left,$top" ] || fail "the strip's place is $(e2e_ini x2),$(e2e_ini y2), not $left,$top"
echo "openbox_strip: ok"
