#!/usr/bin/env bash
# The desktop's media controls on a private session bus: the player answers as
# org.mpris.MediaPlayer2.quibrel with its state and the disc's CD-Text names, PlayPause plays
# (heard through a PulseAudio null sink), Next, SetPosition and Seek move it (offsets at the
# ends of the range saturate), the repeat and shuffle switches read and write, writes it cannot
# take are refused with a D-Bus error, every change is announced, and Quit ends it as closing
# does. Without a session bus the player runs and says nothing.
if [ -z "${QUIBREL_E2E_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed" >&2; exit 1; }
    QUIBREL_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_pulse
# No online lookup: the last start must print nothing.
printf '[information]\nversion=600\n[options]\nonlinelookup=0\n' >"$E2E_DIR/QBREL.INI"
e2e_disc "$1" 3 6
sed -i '1i PERFORMER "Quibrel Trio"\nTITLE "Bus Songs"' "$E2E_DIR/disc.cue"
sed -i '/TRACK 02/a\    TITLE "Second Stop"' "$E2E_DIR/disc.cue"

name=org.mpris.MediaPlayer2.quibrel
path=/org/mpris/MediaPlayer2
player=org.mpris.MediaPlayer2.Player
dbus-monitor --session "type='signal',path='$path'" >"$E2E_DIR/signals.log" 2>&1 &
MONITOR_PID=$!
trap 'kill $MONITOR_PID 2>/dev/null; e2e_cleanup' EXIT

call() { # call METHOD [ARG...]: a method of the Player interface
    local method=$1
    shift
    dbus-send --session --print-reply --dest=$name $path "$player.$method" "$@" >/dev/null
}
get() { # get PROPERTY [INTERFACE]: the property's value as dbus-send prints it
    dbus-send --session --print-reply --dest=$name $path org.freedesktop.DBus.Properties.Get \
        "string:${2:-$player}" "string:$1" | tail -n +2
}
set_property() { # set_property PROPERTY TYPE:VALUE
    dbus-send --session --print-reply --dest=$name $path org.freedesktop.DBus.Properties.Set \
        "string:$player" "string:$1" "variant:$2" >/dev/null
}
has() { get "$1" | grep -q "$2"; } # has PROPERTY TEXT
status_is() { has PlaybackStatus "\"$1\""; }
position() { get Position | grep -o 'int64 [0-9-]*' | cut -d' ' -f2; }
announced() { # announced PROPERTY TEXT: a PropertiesChanged signal carried the property so
    grep -A40 'member=PropertiesChanged' "$E2E_DIR/signals.log" | grep -A30 "string \"$1\"" | grep -q "$2"
}
seeks_are() { [ "$(grep -c 'member=Seeked' "$E2E_DIR/signals.log")" -eq "$1" ]; }

e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
# The disc is unknown to the index: the CD Index dialog opens first, with the CD-Text titles.
e2e_dismiss_cd_index
e2e_wait_for 5 "the player did not take its name on the bus" \
    dbus-send --session --print-reply --dest=$name $path org.freedesktop.DBus.Peer.Ping
get Identity org.mpris.MediaPlayer2 | grep -q '"Quibrel"' || fail "Identity is $(get Identity org.mpris.MediaPlayer2)"
get DesktopEntry org.mpris.MediaPlayer2 | grep -q '"quibrel"' || fail "no desktop entry"
status_is Stopped || fail "not Stopped at start: $(get PlaybackStatus)"
metadata=$(get Metadata)
grep -q '"Quibrel Trio - Bus Songs"' <<<"$metadata" || fail "album is not the CD-Text one: $metadata"
grep -q '/org/quibrel/Track/1' <<<"$metadata" || fail "track id: $metadata"
grep -q 'int64 6000000' <<<"$metadata" || fail "length: $metadata"
has LoopStatus '"None"' || fail "LoopStatus: $(get LoopStatus)"
has Shuffle 'boolean false' || fail "Shuffle: $(get Shuffle)"

heard_sound() { [ "$(tr -d '\0' <"$E2E_DIR/heard.raw" | wc -c)" -gt 10000 ]; }
e2e_record "$E2E_DIR/heard.raw"
call PlayPause
e2e_wait_for 5 "PlayPause did not play" status_is Playing
e2e_wait_for 5 "Playing was not announced" announced PlaybackStatus '"Playing"'
e2e_wait_for 5 "PlayPause made no sound" heard_sound

call Next
e2e_wait_for 5 "Next did not move to track 2" has Metadata '"Second Stop"'
e2e_wait_for 5 "the new track was not announced" announced Metadata '"Second Stop"'
call Pause
e2e_wait_for 5 "Pause did not pause" status_is Paused

# Positions are whole frames of 1/75 s.
position_is() { [ "$(position)" -eq "$1" ]; }
call SetPosition objpath:/org/quibrel/Track/2 int64:2500000
e2e_wait_for 5 "SetPosition did not go to 2.49 s" position_is 2493333
e2e_wait_for 5 "no Seeked signal" seeks_are 1
call Seek int64:-1000000
e2e_wait_for 5 "Seek did not go to 1.48 s" position_is 1480000
e2e_wait_for 5 "no second Seeked signal" seeks_are 2
status_is Paused || fail "a seek changed the state: $(get PlaybackStatus)"
# Offsets at the ends of the range saturate: back to the start, or past the end, which is Next.
call Seek int64:-9223372036854775808
e2e_wait_for 5 "Seek to the lowest offset did not go to the start" position_is 0
e2e_wait_for 5 "no third Seeked signal" seeks_are 3
call Seek int64:9223372036854775807
e2e_wait_for 5 "Seek to the highest offset did not go on to track 3" has Metadata '/org/quibrel/Track/3'

# Writes the player cannot take are refused with their error and change nothing.
while read -r error property value; do
    reply=$(dbus-send --session --print-reply --dest=$name $path org.freedesktop.DBus.Properties.Set \
        "string:$player" "string:$property" "variant:$value" 2>&1) && fail "$property = $value was taken"
    grep -q "$error" <<<"$reply" || fail "$property = $value: $reply"
done <<'REFUSED'
org.freedesktop.DBus.Error.InvalidArgs LoopStatus string:Bogus
org.freedesktop.DBus.Error.InvalidArgs LoopStatus string:
org.freedesktop.DBus.Error.InvalidArgs Shuffle string:yes
org.freedesktop.DBus.Error.NotSupported Volume double:0.5
org.freedesktop.DBus.Error.NotSupported Rate double:2
REFUSED
has LoopStatus '"None"' || fail "a refused write changed LoopStatus: $(get LoopStatus)"
has Volume 'double 1$' || fail "a refused write changed Volume: $(get Volume)"

set_property LoopStatus string:Playlist
e2e_wait_for 5 "LoopStatus did not switch" has LoopStatus '"Playlist"'
e2e_wait_for 5 "LoopStatus was not announced" announced LoopStatus '"Playlist"'
call Stop
e2e_wait_for 5 "Stop did not stop" status_is Stopped
set_property Shuffle boolean:true
e2e_wait_for 5 "Shuffle did not switch" has Shuffle 'boolean true'
e2e_wait_for 5 "Shuffle was not announced" announced Shuffle 'boolean true'
seeks_are 3 || fail "Seeked without a seek"

dbus-send --session --print-reply --dest=$name $path org.mpris.MediaPlayer2.Quit >/dev/null
e2e_wait_exit
[ -n "$(e2e_ini x1)" ] || fail "Quit did not close as the window does: no place saved"
e2e_stop_recording

# No session bus: the player starts and prints nothing.
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
kill -0 "$E2E_PID" || fail "the player did not run without a bus"
kill "$E2E_PID"
e2e_wait_exit
[ ! -s "$E2E_DIR/program.log" ] || fail "the player spoke without a bus: $(cat "$E2E_DIR/program.log")"
echo "mpris: ok"
