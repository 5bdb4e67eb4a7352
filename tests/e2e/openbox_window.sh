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

above() { # above: whether the manager keeps the window above; its state when not
    local state
    state=$(xprop -id "$E2E_WINDOW" _NET_WM_STATE)
    grep -q _NET_WM_STATE_ABOVE <<<"$state" && return 0
    echo "$state"
    return 1
}
e2e_wait_for 5 "always on top did not reach the window manager" above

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
    e2e_wait_for 5 "the system menu did not open" e2e_more_windows "$before"
    xdotool key n
}
minimise_and_restore by_window_manager
minimise_and_restore by_system_menu
minimise_and_restore by_window_manager
echo "openbox_window: ok"
