#!/usr/bin/env bash
# One player per desktop, and the command line. On a session bus (under openbox, so that the
# window manager has a say) a second `quibrel IMAGE`, named relative to another folder, hands
# the image to the running player and ends with status 0: the minimised player comes back and
# plays that image as a dropped one. Without a bus the lock of the files keeps a second player
# from starting: it says so once and ends with status 1. --help and --version answer and end.
if [ -z "${QUIBREL_E2E_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed" >&2; exit 1; }
    QUIBREL_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_tools "$1"
e2e_pulse
program="$E2E_DIR/quibrel"

# The command line alone.
"$program" --help >"$E2E_DIR/help.txt" || fail "--help did not end with 0"
grep -q '^Usage: quibrel \[IMAGE-OR-DEVICE\]' "$E2E_DIR/help.txt" || fail "--help: $(cat "$E2E_DIR/help.txt")"
"$program" --version | grep -q '^quibrel [0-9]' || fail "--version did not name the version"
status=0
"$program" --bogus 2>"$E2E_DIR/bogus.txt" || status=$?
[ "$status" -eq 2 ] && grep -q 'unknown option --bogus' "$E2E_DIR/bogus.txt" || fail "--bogus: status $status, $(cat "$E2E_DIR/bogus.txt")"

e2e_openbox

# Two discs, both known to the index, so that no CD Index dialog opens: 3 tracks of 6 s, and
# 2 tracks of 4 s in a folder of their own.
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$DISC_IMAGE" make "$E2E_DIR" 3 6
mkdir "$E2E_DIR/second"
"$DISC_IMAGE" make "$E2E_DIR/second" 2 4
{
    printf '%s\0' 18 First 3 "Track 1" "Track 2" "Track 3"
    printf '\001'
    printf '%s\0' 8 Second 2 "Track 1" "Track 2"
    printf '\001'
} >"$E2E_DIR/cdlist.idx"

mpris() { # mpris PROPERTY: a Player property as dbus-send prints it
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.quibrel /org/mpris/MediaPlayer2 \
        org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1" 2>/dev/null
}
shown() { xprop -id "$E2E_WINDOW" WM_STATE | grep -q 'window state: Normal'; }
iconic() { xprop -id "$E2E_WINDOW" WM_STATE | grep -q 'window state: Iconic'; }
minimise() { # through the window manager, as its minimise button does
    xdotool windowminimize "$E2E_WINDOW"
    e2e_wait_for 10 "the window manager did not minimise the player" iconic
}

e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
first=$E2E_PID
# The toolkit's own helper windows carry the name too; the window manager shows only the player's.
E2E_WINDOW=$(e2e_wait_window '^Quibrel$' --onlyvisible)
answers() { mpris PlaybackStatus >/dev/null; }
e2e_wait_for 10 "the player did not answer on the bus" answers
mpris Metadata | grep -q 'int64 6000000' || fail "the first disc is not playing: $(mpris Metadata)"
minimise

# The second launch: from the folder above the image, so that only a path made absolute by the
# launch itself leads to it.
status=0
(cd "$E2E_DIR" && timeout 20 "$program" second/disc.cue >"$E2E_DIR/second.log" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the second launch ended with $status: $(cat "$E2E_DIR/second.log")"
[ ! -s "$E2E_DIR/second.log" ] || fail "the second launch spoke: $(cat "$E2E_DIR/second.log")"
kill -0 "$first" || fail "the first player ended"
e2e_wait_for 10 "the minimised player did not come back" shown
e2e_wait_for 10 "the player did not switch to the second disc" bash -c "[ \"\$(grep -i '^source=' '$E2E_DIR/QBREL.INI' | tr -d '\r')\" = 'source=$E2E_DIR/second/disc.cue' ]"
e2e_wait_for 10 "the second disc does not play" bash -c "$(declare -f mpris); mpris PlaybackStatus | grep -q Playing && mpris Metadata | grep -q 'int64 4000000'"
[ "$(xdotool search --onlyvisible --name '^Quibrel$' | wc -l)" -eq 1 ] || fail "a second player window appeared"

# A launch without a disc only brings the window to the front.
minimise
timeout 20 "$program" || fail "a launch without a disc did not end with 0"
e2e_wait_for 10 "the player did not come back for a bare launch" shown
mpris Metadata | grep -q 'int64 4000000' || fail "a bare launch changed the disc"
kill "$E2E_PID"
e2e_wait_exit

# No session bus: the first player holds the lock of its files, a second one says so and ends.
nobus=unix:path=$XDG_RUNTIME_DIR/no-bus
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue" DBUS_SESSION_BUS_ADDRESS=$nobus
status=0
DBUS_SESSION_BUS_ADDRESS=$nobus timeout 20 "$program" "$E2E_DIR/second/disc.cue" >"$E2E_DIR/nobus.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "without a bus the second launch ended with $status: $(cat "$E2E_DIR/nobus.log")"
[ "$(wc -l <"$E2E_DIR/nobus.log")" -eq 1 ] && grep -q '^quibrel: another player is running' "$E2E_DIR/nobus.log" \
    || fail "without a bus the second launch said: $(cat "$E2E_DIR/nobus.log")"
[ "$(xdotool search --onlyvisible --name '^Quibrel$' | wc -l)" -eq 1 ] || fail "a second player window appeared without a bus"
kill -0 "$E2E_PID" || fail "the first player ended"
kill "$E2E_PID"
e2e_wait_exit
echo "one_player: ok"
