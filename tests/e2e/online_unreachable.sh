#!/usr/bin/env bash
# The online title service out of reach costs nothing: with a closed port, and with a service
# that takes the request and never answers, the CD Index dialog of an image the index lacks
# opens as it does without the lookup, with no message box; a refused lookup says so in one
# line on standard error.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_tools "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$DISC_IMAGE" make "$E2E_DIR" 3 2

# only_dialog: the CD Index dialog is up beside the main window, and nothing else.
only_dialog() {
    local dialog
    dialog=$(e2e_wait_window '^CD Index$' --onlyvisible)
    [ "$(e2e_visible_windows)" -eq 2 ] || fail "a window besides the dialog showed"
    e2e_focus "$dialog"
    xdotool key Escape
    e2e_wait_gone '^CD Index$'
}

# A closed port (common.bash points the service there).
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
only_dialog
refusal_said() { # refusal_said: whether the refused lookup was told; what was said when not
    grep -q "online titles" "$E2E_DIR/program.log" && return 0
    cat "$E2E_DIR/program.log"
    return 1
}
e2e_wait_for 5 "expected one line" refusal_said
[ "$(grep -c "online titles" "$E2E_DIR/program.log")" -eq 1 ] || fail "expected one line: $(cat "$E2E_DIR/program.log")"
e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit

# A service that never answers: the dialog does not wait for it.
e2e_title_service "$E2E_DIR/never" First Second Third
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue" QUIBREL_MUSICBRAINZ_URL="$SERVICE_URL"
only_dialog
[ -s "$E2E_DIR/requests" ] || fail "the service was not asked"
e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit

# Switched off: nothing is asked.
printf '[information]\nversion=600\n[options]\nonlinelookup=0\n' >"$E2E_DIR/QBREL.INI"
: >"$E2E_DIR/requests"
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue" QUIBREL_MUSICBRAINZ_URL="$SERVICE_URL"
only_dialog
e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
[ ! -s "$E2E_DIR/requests" ] || fail "asked with the lookup off: $(cat "$E2E_DIR/requests")"
echo "online_unreachable: ok"
