# Shared helpers of the end-to-end scripts: a private X server, a copy of the program in its
# own directory, and screenshots. Source it; call e2e_setup "$program" first.

set -euo pipefail

# The script's own standard error, kept for fail: a condition that e2e_wait_for polls runs with
# its output caught, and may still end the test with a message of its own.
exec {E2E_STDERR}>&2

fail() {
    echo "FAIL: $*" >&"$E2E_STDERR"
    exit 1
}

# A failed script's directory (recordings, logs, screenshots) is kept under $E2E_KEEP, if set.
e2e_cleanup() {
    local status=$?
    if [ "$status" != 0 ] && [ -n "${E2E_KEEP:-}" ] && [ -n "${E2E_DIR:-}" ]; then
        mkdir -p "$E2E_KEEP" && cp -r "$E2E_DIR" "$E2E_KEEP/" 2>/dev/null || true
    fi
    e2e_unload
    [ -n "${RECORD_PID:-}" ] && kill "$RECORD_PID" 2>/dev/null || true
    [ -n "${E2E_PID:-}" ] && kill "$E2E_PID" 2>/dev/null || true
    [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null || true
    e2e_pipewire_stop
    [ -n "${DBUS_PID:-}" ] && kill "$DBUS_PID" 2>/dev/null || true
    [ -n "${OPENBOX_PID:-}" ] && kill "$OPENBOX_PID" 2>/dev/null || true
    [ -n "${WESTON_PID:-}" ] && kill "$WESTON_PID" 2>/dev/null || true
    [ -n "${SERVICE_PID:-}" ] && kill "$SERVICE_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR" 2>/dev/null || true
}

# e2e_private_bus: a player under test never reaches the session bus of whoever runs the tests
# (where a running player would take over its launch); a script that wants a bus runs under
# dbus-run-session with QUIBREL_E2E_BUS set.
e2e_private_bus() {
    [ -n "${QUIBREL_E2E_BUS:-}" ] || export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-bus"
}

# e2e_setup PROGRAM: makes $E2E_DIR with a copy of the program (so that its settings and index
# files stay there) and starts Xvfb on a free display, exported as DISPLAY.
e2e_setup() {
    local program=$1
    command -v Xvfb >/dev/null || fail "Xvfb is not installed"
    command -v xdotool >/dev/null || fail "xdotool is not installed"
    E2E_DIR=$(mktemp -d /tmp/quibrel-e2e.XXXXXX)
    trap e2e_cleanup EXIT
    cp "$program" "$E2E_DIR/quibrel"
    export QUIBREL_WININI="$E2E_DIR/WIN.INI"
    # No script reaches the network: the online title service is a closed local port, which
    # refuses at once, unless a script starts its own stand-in.
    export QUIBREL_MUSICBRAINZ_URL=http://127.0.0.1:1/ws/2
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    e2e_private_bus
    # -noreset: without it the server resets whenever its last client leaves, and a program
    # started just then cannot connect and aborts.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    e2e_wait_for 10 "Xvfb did not start" e2e_xvfb_up
    export DISPLAY=":$(head -n 1 "$E2E_DIR/display")"
}

# e2e_xvfb_up: whether Xvfb has named its display; its log when not.
e2e_xvfb_up() {
    [ -s "$E2E_DIR/display" ] || { cat "$E2E_DIR/xvfb.log"; return 1; }
}

# e2e_headless: makes $E2E_DIR and a private runtime directory, for scripts without a window.
e2e_headless() {
    E2E_DIR=$(mktemp -d /tmp/quibrel-e2e.XXXXXX)
    trap e2e_cleanup EXIT
    export QUIBREL_MUSICBRAINZ_URL=http://127.0.0.1:1/ws/2
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    e2e_private_bus
}

# e2e_tools PROGRAM: sets DISC_IMAGE and DEVICE_PLAY to the test tools built beside the program.
e2e_tools() {
    DISC_IMAGE="$(dirname "$1")/tests/disc_image"
    DEVICE_PLAY="$(dirname "$1")/tests/device_play"
    [ -x "$DISC_IMAGE" ] && [ -x "$DEVICE_PLAY" ] || fail "$DISC_IMAGE and $DEVICE_PLAY must be built"
}

# e2e_play_image PROGRAM TRACKS SECONDS: the program on a generated image (TRACKS of SECONDS
# each) through a private null sink, its window shown; sets client_x and client_y, the screen
# place of the window's client area.
e2e_play_image() {
    e2e_setup "$1"
    e2e_tools "$1"
    e2e_server
    printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
    "$DISC_IMAGE" make "$E2E_DIR" "$2" "$3"
    e2e_index_image "$2" "$3"
    e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
    e2e_geometry
    # Client coordinates start below the caption; with lines of 16 the button row is at 58.
    client_x=$((WX + 1)) client_y=$((WY + 20))
}

# e2e_click PLACE: a click on the button at that place of the row (0 Play or Pause, 1 Stop,
# 2 Previous, 5 Next); the buttons are 35 pixels apart.
e2e_click() {
    xdotool mousemove $((client_x + 18 + 35 * $1)) $((client_y + 72)) click 1
}

# e2e_start [ENV=VALUE...]: starts the program in the background and waits until its window is
# shown and painted; sets E2E_PID and E2E_WINDOW.
e2e_start() {
    env "$@" "$E2E_DIR/quibrel" >"$E2E_DIR/program.log" 2>&1 &
    E2E_PID=$!
    # The shown window: the toolkit also names a hidden leader window of its own.
    E2E_WINDOW=$(e2e_wait_window '^Quibrel$' --onlyvisible)
    e2e_wait_for 10 "the window was not painted" e2e_painted "$E2E_WINDOW"
}

# e2e_painted WINDOW: whether the window is shown with something drawn in it: before its first
# paint it holds one colour, what lay beneath.
e2e_painted() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable' \
        && [ "$(import -window "$1" png:- | convert - -format '%k' info:)" -gt 1 ]
}

# e2e_wait_window TITLE [SEARCH-OPTION...]: waits up to 10 s for a window whose title matches
# the pattern TITLE while the program runs, and prints its id.
e2e_wait_window() {
    local title=$1
    shift
    e2e_wait_for 10 "no window '$title' appeared" e2e_find_window "$title" "$@"
    echo "$E2E_FOUND"
}

# e2e_find_window TITLE [SEARCH-OPTION...]: whether such a window is there, its id then in
# E2E_FOUND; fails the test when the program has ended.
e2e_find_window() {
    local title=$1
    shift
    E2E_FOUND=$(xdotool search "$@" --name "$title" 2>/dev/null | head -n 1) || true
    [ -n "$E2E_FOUND" ] && return 0
    e2e_running
    return 1
}

# e2e_running: fails the test when the program has ended.
e2e_running() {
    kill -0 "$E2E_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_DIR/program.log")"
}

# e2e_wait_for [--every STEP] SECONDS DESCRIPTION COMMAND...: runs the command every STEP seconds
# (0.1 unless given), in this shell with its output caught, until it succeeds; after SECONDS
# fails with the description and what the command's last run printed, if anything. A command
# may set variables for its caller, or end the test itself with fail.
e2e_wait_for() {
    local step=0.1
    if [ "$1" = --every ]; then
        step=$2
        shift 2
    fi
    local tries what=$2 out="$E2E_DIR/wait-for.out" i
    tries=$(awk -v s="$1" -v d="$step" 'BEGIN { printf "%d", s / d + 0.5 }')
    shift 2
    for ((i = 0; ; i++)); do
        "$@" >"$out" 2>&1 && return 0
        ((i < tries)) || break
        sleep "$step"
    done
    [ -s "$out" ] && what="$what: $(cat "$out")"
    fail "$what"
}

# e2e_answer_yes: the question a save asks (a second window named Quibrel) answered with Enter,
# its default button Yes; then waits for cdlist.idx.
e2e_answer_yes() {
    e2e_wait_for 10 "the update question did not appear" e2e_find_question
    e2e_focus "$E2E_FOUND"
    xdotool key Return
    e2e_wait_for 10 "cdlist.idx was not written" test -f "$E2E_DIR/cdlist.idx"
}

# e2e_find_question: whether a shown window named Quibrel other than the main one is there, its
# id then in E2E_FOUND.
e2e_find_question() {
    local id
    E2E_FOUND=""
    for id in $(xdotool search --onlyvisible --name '^Quibrel$' 2>/dev/null); do
        [ "$id" != "$E2E_WINDOW" ] && E2E_FOUND=$id
    done
    [ -n "$E2E_FOUND" ]
}

# e2e_title_service GATE TITLE...: starts the local stand-in of the online title service, which
# answers with those titles once the file GATE exists; sets SERVICE_URL.
e2e_title_service() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/title_service.py" "$E2E_DIR/port" "$E2E_DIR/requests" \
        --gate "$@" &
    SERVICE_PID=$!
    e2e_wait_for 10 "the stand-in service did not start" test -s "$E2E_DIR/port"
    SERVICE_URL="http://127.0.0.1:$(cat "$E2E_DIR/port")/ws/2"
}

# e2e_focus WINDOW: waits up to 5 s until the window is shown and holds the keyboard focus, so
# that keys typed next through the X test extension reach it. Keys are never sent to a window
# by SendEvent: a key that closes the window would leave its own release without a target.
e2e_focus() {
    e2e_wait_for 5 "the window $1 did not take the focus" e2e_focused "$1"
}

# e2e_focused WINDOW: gives the window the focus; whether it holds it. Fails the test when the
# program has ended.
e2e_focused() {
    timeout 1 xdotool windowfocus --sync "$1" || true
    [ "$(xdotool getwindowfocus)" = "$1" ] && return 0
    e2e_running
    return 1
}

# e2e_cd_index_save DIALOG: clicks the CD Index dialog's Save button. It stands at 189,3 dialog
# units in the system font (8 x 16 base units), 378,6 in the client area, which starts inside
# the 4-pixel modal frame under the 19-pixel caption bar.
e2e_cd_index_save() {
    eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/D/')"
    xdotool mousemove $((DX + 4 + 378 + 33)) $((DY + 23 + 6 + 21)) click 1
}

# e2e_wait_gone NAME: waits up to 5 s until no shown window's name matches.
e2e_wait_gone() {
    e2e_wait_for 5 "the window $1 stayed" e2e_none_shown "$1"
}

# e2e_none_shown NAME: whether no shown window's name matches.
e2e_none_shown() {
    ! xdotool search --onlyvisible --name "$1"
}

# e2e_dismiss_cd_index: an unknown disc opens the CD Index dialog at start; closes it with
# Escape, naming nothing.
e2e_dismiss_cd_index() {
    local dialog
    dialog=$(e2e_wait_window '^CD Index$')
    e2e_focus "$dialog"
    xdotool key Escape
    e2e_wait_gone '^CD Index$'
}

# e2e_wait_exit: waits up to 10 s for the program to end.
e2e_wait_exit() {
    e2e_wait_for 10 "the program did not end" e2e_ended
}

# e2e_ended: whether the program has ended; then reaps it and clears E2E_PID.
e2e_ended() {
    kill -0 "$E2E_PID" 2>/dev/null && return 1
    wait "$E2E_PID" || true
    E2E_PID=""
}

# e2e_geometry: sets WX WY WW WH from the program's window.
e2e_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | sed 's/^/W/')"
    WW=$WWIDTH
    WH=$WHEIGHT
    CLIENT_X=$((WX + 1)) CLIENT_Y=$((WY + 20))
}

# e2e_geometry also sets CLIENT_X CLIENT_Y, where the main window's client area starts on the
# screen: below the caption bar, inside the border.
# e2e_client_crop SHOT "X Y W H" OUT: a part of the client area of a screenshot.
e2e_client_crop() {
    set -- "$1" $2 "$3"
    e2e_crop "$1" $((CLIENT_X + $2)) $((CLIENT_Y + $3)) "$4" "$5" "$6"
}

# e2e_looks_as REFERENCE REGION: whether the region ("X Y W H" of the client area) of a new
# screenshot, left in $E2E_DIR/after.png, has the same pixels as the image REFERENCE.
e2e_looks_as() {
    e2e_shot "$E2E_DIR/after.png"
    e2e_client_crop "$E2E_DIR/after.png" "$2" "$E2E_DIR/after-region.png"
    e2e_same "$1" "$E2E_DIR/after-region.png"
}

# e2e_wait_size W H: waits until the program's window has that size (W "" for any width).
e2e_wait_size() {
    e2e_wait_for 5 "the window is not ${1:-any}x$2" e2e_size_is "$1" "$2"
}

# e2e_size_is W H: whether the program's window has that size (W "" for any width); its size
# when not.
e2e_size_is() {
    e2e_geometry
    [ "$WH" -eq "$2" ] && { [ -z "$1" ] || [ "$WW" -eq "$1" ]; } && return 0
    echo "it is ${WW}x$WH"
    return 1
}

# e2e_wait_place X Y: waits until the program's window stands there.
e2e_wait_place() {
    e2e_wait_for 5 "the window is not at $1,$2" e2e_place_is "$1" "$2"
}

# e2e_place_is X Y: whether the program's window stands there; its place when not.
e2e_place_is() {
    e2e_geometry
    [ "$WX" -eq "$1" ] && [ "$WY" -eq "$2" ] && return 0
    echo "it is at $WX,$WY"
    return 1
}

# e2e_middle_double_click X Y: at a point of the program's window (as e2e_geometry last saw it).
e2e_middle_double_click() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) click --repeat 2 --delay 80 2
}

# e2e_shot FILE: a screenshot of the whole screen.
e2e_shot() {
    import -window root "$1"
}

# e2e_pixel FILE X Y: the colour at a point as "R,G,B".
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# e2e_count FILE X Y W H R G B: how many pixels of the area have exactly that colour.
e2e_count() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "rgb($6,$7,$8)" -fill white -opaque "rgb($6,$7,$8)" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# e2e_ini KEY: the value of a key of QBREL.INI, or nothing.
e2e_ini() {
    grep -i "^$1=" "$E2E_DIR/QBREL.INI" | head -n 1 | cut -d= -f2 | tr -d '\r'
}

# e2e_index_disc DISC_ID TITLE TRACK_TITLE...: writes cdlist.idx with the record of one disc, so
# that a disc of that length (in seconds) is known at start and no CD Index dialog opens.
e2e_index_disc() {
    {
        printf '%s\0' "$1" "$2" $(($# - 2)) "${@:3}"
        printf '\001'
    } >"$E2E_DIR/cdlist.idx"
}

# e2e_index_image TRACKS SECONDS: makes a generated image of TRACKS tracks of SECONDS each known
# to cdlist.idx under the titles an unknown disc shows, so that no CD Index dialog opens at start.
e2e_index_image() {
    local titles=() i
    for i in $(seq "$1"); do titles+=("Track $i"); done
    e2e_index_disc $(($1 * $2)) Unknown "${titles[@]}"
}

# e2e_pulse: starts a private PulseAudio server with a null sink named quibrel_null as the
# default sink, and exports PULSE_SERVER. Fails loudly when the server cannot start.
# The sink never rewinds: a card's rewound audio is never heard, but a null sink's monitor has
# already passed on what the server takes back at a cork or flush. Without rewinds the monitor
# is exactly what the sink rendered, as a listener at a card hears it.
e2e_pulse() {
    command -v pulseaudio >/dev/null && command -v parecord >/dev/null \
        || fail "pulseaudio and parecord are needed (scripts/install-deps --test)"
    export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    local socket="$XDG_RUNTIME_DIR/pulse.sock"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$E2E_DIR/pulse.log" \
        -L "module-null-sink sink_name=quibrel_null rate=44100 format=s16le channels=2 norewinds=1" \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" &
    PULSE_PID=$!
    export PULSE_SERVER="unix:$socket"
    e2e_wait_for 5 "the PulseAudio server did not start" e2e_pulse_up
    pactl set-default-sink quibrel_null
}

# e2e_pulse_up: whether the private PulseAudio server answers; its log when not.
e2e_pulse_up() {
    pactl info >/dev/null 2>&1 || { cat "$E2E_DIR/pulse.log"; return 1; }
}

# e2e_pipewire: as e2e_pulse, on a private PipeWire with WirePlumber and its PulseAudio service
# under a session bus of their own; the graph's clock is forced to 44.1 kHz, so the null sink
# and its monitor run at the disc's rate and a recording is bit-exact. Exports PULSE_SERVER.
# PipeWire's null sink cannot take back what it rendered either.
e2e_pipewire() {
    command -v pipewire >/dev/null && command -v wireplumber >/dev/null && command -v pipewire-pulse >/dev/null \
        && command -v pw-metadata >/dev/null && command -v parecord >/dev/null \
        || fail "pipewire, wireplumber, pipewire-pulse and pw-metadata are needed (scripts/install-deps --test)"
    export HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config" XDG_STATE_HOME="$E2E_DIR/state"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
    if [ -z "${DBUS_PID:-}" ]; then
        dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$E2E_DIR/bus" 4>"$E2E_DIR/bus.pid" \
            || fail "no session bus for PipeWire"
        DBUS_PID=$(cat "$E2E_DIR/bus.pid")
        export DBUS_SESSION_BUS_ADDRESS
        DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
    fi
    pipewire >>"$E2E_DIR/pipewire.log" 2>&1 &
    PIPEWIRE_PID=$!
    e2e_wait_for 10 "PipeWire's socket did not come up (logs in $E2E_DIR)" test -S "$XDG_RUNTIME_DIR/pipewire-0"
    wireplumber >>"$E2E_DIR/wireplumber.log" 2>&1 &
    WIREPLUMBER_PID=$!
    pipewire-pulse >>"$E2E_DIR/pipewire-pulse.log" 2>&1 &
    PIPEWIRE_PULSE_PID=$!
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    e2e_wait_for 10 "PipeWire's PulseAudio service did not come up (logs in $E2E_DIR)" pactl info
    e2e_wait_for 10 "the clock's settings did not come up (logs in $E2E_DIR)" pw-metadata -n settings 0 clock.force-rate 44100
    e2e_wait_for 10 "the forced clock did not come up (logs in $E2E_DIR)" e2e_pipewire_says "pw-metadata -n settings" "clock.force-rate' value:'44100'"
    pactl load-module module-null-sink sink_name=quibrel_null rate=44100 format=s16le channels=2 >/dev/null \
        || fail "PipeWire refused the null sink"
    e2e_wait_for 10 "the null sink did not come up (logs in $E2E_DIR)" e2e_pipewire_says "pactl list short sinks" quibrel_null
    e2e_wait_for 10 "the null sink as default (WirePlumber) did not come up (logs in $E2E_DIR)" e2e_pipewire_default
}

# e2e_pipewire_default: makes the null sink the default; true once the server says it is.
e2e_pipewire_default() {
    pactl set-default-sink quibrel_null && e2e_pipewire_says "pactl info" "Default Sink: quibrel_null"
}

# e2e_pipewire_says "COMMAND ARGS" TEXT: whether the command's output holds the text.
e2e_pipewire_says() {
    local out
    out=$($1 2>/dev/null) || return 1
    grep -qF "$2" <<<"$out"
}

# e2e_pipewire_stop: ends PipeWire and its services and waits until they are gone.
e2e_pipewire_stop() {
    local pid
    for pid in "${PIPEWIRE_PULSE_PID:-}" "${WIREPLUMBER_PID:-}" "${PIPEWIRE_PID:-}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    PIPEWIRE_PULSE_PID="" WIREPLUMBER_PID="" PIPEWIRE_PID=""
}

# e2e_server: the sound server the test runs on, by the E2E_SERVER variable (pulse, the
# default, or pipewire).
e2e_server() {
    case "${E2E_SERVER:-pulse}" in
    pulse) e2e_pulse ;;
    pipewire) e2e_pipewire ;;
    *) fail "unknown E2E_SERVER ${E2E_SERVER}" ;;
    esac
}

# e2e_server_kill: kills the sound server (all of its processes) and waits until it is gone.
e2e_server_kill() {
    if [ "${E2E_SERVER:-pulse}" = pipewire ]; then
        local pid
        for pid in "${PIPEWIRE_PULSE_PID:-}" "${WIREPLUMBER_PID:-}" "${PIPEWIRE_PID:-}"; do
            [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
        done
        e2e_pipewire_stop
    else
        kill "$PULSE_PID"
        wait "$PULSE_PID" 2>/dev/null || true
        PULSE_PID=""
    fi
}

# e2e_server_pids: the processes of the running sound server.
e2e_server_pids() {
    if [ "${E2E_SERVER:-pulse}" = pipewire ]; then
        echo "$PIPEWIRE_PID $WIREPLUMBER_PID $PIPEWIRE_PULSE_PID"
    else
        echo "$PULSE_PID"
    fi
}

# e2e_record FILE: records the null sink's monitor until e2e_stop_recording.
e2e_record() {
    parecord --latency-msec=20 --device=quibrel_null.monitor --raw --format=s16le --rate=44100 --channels=2 "$1" &
    RECORD_PID=$!
}

# e2e_wait_stream: waits up to 10 s until the program's stream stands on the sound server, so
# that what it plays next goes out at once.
e2e_wait_stream() {
    e2e_wait_for 10 "the program's stream did not come up on the sound server" e2e_has_stream
}

# e2e_has_stream: whether the sound server holds a stream of a player.
e2e_has_stream() {
    [ -n "$(pactl list short sink-inputs)" ]
}

# e2e_load N: N busy loops, one per core to load, until e2e_unload.
e2e_load() {
    LOAD_PIDS=()
    for _ in $(seq "$1"); do
        bash -c 'while :; do :; done' &
        LOAD_PIDS+=($!)
    done
}

e2e_unload() {
    for pid in "${LOAD_PIDS[@]:-}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    LOAD_PIDS=()
}

# e2e_wait_recording FILE: waits until the recording has begun (its first bytes are written).
e2e_wait_recording() {
    e2e_wait_for --every 0.05 5 "the recording did not start" test -s "$1"
}

# e2e_wait_recorded FILE SECONDS: waits until the recording has taken SECONDS more of the sink's
# output, so that what the server still held when the player fell silent is in it; at most 10 s.
e2e_wait_recorded() {
    local want
    want=$(awk -v now="$(stat -c %s "$1")" -v s="$2" 'BEGIN { printf "%d", now + s * 44100 * 4 }')
    e2e_wait_for --every 0.05 10 "the recording $1 stopped growing" e2e_recorded "$1" "$want"
}

# e2e_recorded FILE BYTES: whether the recording holds that many bytes.
e2e_recorded() {
    [ "$(stat -c %s "$1")" -ge "$2" ]
}

e2e_stop_recording() {
    kill "$RECORD_PID" 2>/dev/null || true
    wait "$RECORD_PID" 2>/dev/null || true
    RECORD_PID=""
}

# e2e_crop FILE X Y W H OUT: a part of a screenshot, for comparing two of them.
e2e_crop() {
    convert "$1" -crop "$4x$5+$2+$3" +repage "$6"
}

# e2e_same A B: whether two images have the same pixels.
e2e_same() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

# e2e_visible_windows: how many windows of the program are on the screen.
e2e_visible_windows() {
    xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null | wc -l
}

# e2e_system_menu KEY...: opens the system menu of the program's window with Alt+Space, waits
# for it to show, and types the keys into it.
e2e_system_menu() {
    local before
    e2e_focus "$E2E_WINDOW"
    before=$(e2e_visible_windows)
    xdotool key --clearmodifiers alt+space
    e2e_wait_for 5 "the system menu did not open" e2e_more_windows "$before"
    xdotool key "$@"
}

# e2e_more_windows N: whether more than N windows of the program are on the screen.
e2e_more_windows() {
    [ "$(e2e_visible_windows)" -gt "$1" ]
}

# e2e_disc PROGRAM TRACKS SECONDS: $E2E_DIR/disc.cue and disc.bin, made by the disc_image tool
# built beside the program.
e2e_disc() {
    local tool
    tool="$(dirname "$1")/tests/disc_image"
    [ -x "$tool" ] || fail "$tool is not built"
    "$tool" make "$E2E_DIR" "$2" "$3"
}

# e2e_openbox: starts the openbox window manager on the private display and waits until it
# manages windows (it names itself on the root window). Call after e2e_setup.
e2e_openbox() {
    command -v openbox >/dev/null && command -v xprop >/dev/null \
        || fail "openbox and xprop are needed (scripts/install-deps --test)"
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    e2e_wait_for 10 "openbox did not start" e2e_openbox_up
}

# e2e_openbox_up: whether openbox manages windows; its log when not. Fails the test when openbox
# has ended.
e2e_openbox_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$OPENBOX_PID" 2>/dev/null || fail "openbox ended: $(cat "$E2E_DIR/openbox.log")"
    cat "$E2E_DIR/openbox.log"
    return 1
}

# e2e_wait_name WINDOW PATTERN: waits up to 5 s until the window's name matches.
e2e_wait_name() {
    e2e_wait_for 5 "the window's name does not match '$2'" e2e_named "$1" "$2"
}

# e2e_named WINDOW PATTERN: whether the window's name matches; its name when not.
e2e_named() {
    local name
    name=$(xdotool getwindowname "$1" 2>/dev/null) || true
    [[ $name =~ $2 ]] && return 0
    echo "it is '$name'"
    return 1
}

# e2e_wait_state WINDOW STATE: waits up to 5 s until the window's WM_STATE is Normal or Iconic.
e2e_wait_state() {
    e2e_wait_for 5 "the window's state is not $2" e2e_state_is "$1" "$2"
}

# e2e_state_is WINDOW STATE: whether the window's WM_STATE is that; the state when not.
e2e_state_is() {
    local state
    state=$(xprop -id "$1" WM_STATE 2>&1) || true
    grep -q "window state: $2" <<<"$state" && return 0
    echo "$state"
    return 1
}

# e2e_weston PROGRAM: instead of e2e_setup, a Wayland session of its own: weston on its
# headless back end with XWayland, $E2E_DIR with a copy of the program, and WAYLAND_DISPLAY and
# DISPLAY (XWayland's) exported as a Wayland desktop sets them.
e2e_weston() {
    command -v weston >/dev/null && command -v Xwayland >/dev/null && command -v xdotool >/dev/null \
        || fail "weston, xwayland and xdotool are needed (scripts/install-deps --test)"
    e2e_headless
    cp "$1" "$E2E_DIR/quibrel"
    export QUIBREL_WININI="$E2E_DIR/WIN.INI"
    unset QT_QPA_PLATFORM DISPLAY
    weston --backend=headless-backend.so --xwayland --socket=quibrel-wayland --idle-time=0 \
        --width=1024 --height=768 --log="$E2E_DIR/weston.log" &
    WESTON_PID=$!
    e2e_wait_for 10 "weston offered no X display" e2e_weston_display
    export WAYLAND_DISPLAY=quibrel-wayland DISPLAY=$E2E_FOUND
}

# e2e_weston_display: whether weston has named XWayland's display, then in E2E_FOUND; its log
# when not. Fails the test when weston has ended.
e2e_weston_display() {
    # The log appears a moment after weston starts.
    E2E_FOUND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_DIR/weston.log" 2>/dev/null) || true
    [ -n "$E2E_FOUND" ] && return 0
    kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended: $(cat "$E2E_DIR/weston.log")"
    cat "$E2E_DIR/weston.log" 2>/dev/null
    return 1
}
