#!/usr/bin/env bash
# The About box through real key presses: Alt+Space opens the system menu, its last entry
# "About Quibrel" opens the box centred on the screen; the picture and the credits scroll inside
# the black window while nothing else of the box changes; Enter closes it.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"

e2e_start QUIBREL_CDROM="$E2E_DIR/no-such-drive"
e2e_system_menu Up Return
about=$(e2e_wait_window '^About Quibrel$' --onlyvisible)
eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/A/')"
[ "$AX" -eq $(((1024 - AWIDTH) / 2)) ] || fail "About box not centred across: x $AX, width $AWIDTH"
[ "$AY" -eq $(((768 - AHEIGHT) / 2)) ] || fail "About box not centred down: y $AY, height $AHEIGHT"

# The client starts inside the 4-pixel modal frame, under the caption bar; the scroller is
# 288 x 128 at (24, 24) of it at 96 dots per inch.
sx=$((AX + 4 + 24)) sy=$((AY + 23 + 24))
first="$E2E_DIR/about1.png" second="$E2E_DIR/about2.png"
painted() { # painted: grey left of the frame, black in the scroller's corner
    e2e_shot "$first"
    [ "$(e2e_pixel "$first" $((sx - 18)) "$sy")" = "192,192,192" ] && [ "$(e2e_pixel "$first" "$sx" "$sy")" = "0,0,0" ]
}
e2e_wait_for 5 "the scroller is not black at its corner" painted
sleep 4 # the picture rests two seconds, then moves 15 pixels a second
e2e_shot "$second"
for shot in first second; do
    e2e_crop "${!shot}" "$sx" "$sy" 288 128 "$E2E_DIR/$shot-in.png"
    # The box with the scroller blacked out.
    convert "${!shot}" -crop "${AWIDTH}x${AHEIGHT}+$AX+$AY" +repage -fill black \
        -draw "rectangle $((sx - AX)),$((sy - AY)) $((sx - AX + 287)),$((sy - AY + 127))" \
        "$E2E_DIR/$shot-out.png"
done
e2e_same "$E2E_DIR/first-in.png" "$E2E_DIR/second-in.png" && fail "nothing moved in the scroller"
e2e_same "$E2E_DIR/first-out.png" "$E2E_DIR/second-out.png" || fail "the box changed outside the scroller"

xdotool key Return
e2e_wait_gone '^About Quibrel$'
kill -0 "$E2E_PID" 2>/dev/null || fail "the program ended with the About box"
echo "about_box: ok"
