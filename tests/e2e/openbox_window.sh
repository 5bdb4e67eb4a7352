#!/usr/bin/env bash
# The real program under a real window manager (openbox): Always On Top reaches the manager
# as _NET_WM_STATE_ABOVE; minimised by the manager the caption shows the current track's title,
# and restored by the manager (as a task bar's click does) it reads "Quibrel" again. The same
# through the program's own system menu.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_tools "$1"
e2e_openbox
printf '[information]\nversion=600\n[player]\nontop=1\n' >"$E2E_DIR/QBREL.INI"
"$DISC_IMAGE" make "$E2E_DIR" 2 3
e2e_index_disc 6 "Test Disc" "First Tone" "Second Tone"
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
# The shown window: the toolkit also names a hidden leader window of its own.
E2E_WINDOW=$(e2e_wait_window '^Quibrel$' --onlyvisible)
e2e_wait_state "$E2E_WINDOW" Normal

for _ in $(seq 50); do
    xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
    sleep 0.1
done
xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE \
    || fail "always on top did not reach the window manager: $(xprop -id "$E2E_WINDOW" _NET_WM_STATE)"

# minimise_and_restore HOW: minimised by HOW, then restored by the window manager.
minimise_and_restore() {
    "$@"
    e2e_wait_state "$E2E_WINDOW" Iconic
    e2e_wait_name "$E2E_WINDOW" '^First Tone$'
    xdotool windowactivate "$E2E_WINDOW"
    e2e_wait_state "$E2E_WINDOW" Normal
    e2e_wait_name "$E2E_WINDOW" '^Quibrel$'
}
by_window_manager() { xdotool windowminimize "$E2E_WINDOW"; }
# The system menu opens on a click on its box at the caption's left end; N is its Minimize.
by_system_menu() {
    e2e_geometry
    local before
    before=$(e2e_visible_windows)
    xdotool mousemove $((WX + 8)) $((WY + 8)) click 1
    for _ in $(seq 50); do
        [ "$(e2e_visible_windows)" -gt "$before" ] && break
        sleep 0.1
    done
    [ "$(e2e_visible_windows)" -gt "$before" ] || fail "the system menu did not open"
    xdotool key n
}
minimise_and_restore by_window_manager
minimise_and_restore by_system_menu
minimise_and_restore by_window_manager
echo "openbox_window: ok"
