#!/usr/bin/env bash
# The login race: the program starts before the sound server (E2E_SERVER) and, finding neither
# a server nor a sound device, plays silently while it looks for one. The server starts; once
# the program has connected to it, a click on Play is heard: the recording of the sink is the
# whole disc.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_tools "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$DISC_IMAGE" make "$E2E_DIR" 1 3
e2e_index_image 1 3
# Where the server will answer; ALSA's default device cannot open.
if [ "${E2E_SERVER:-pulse}" = pipewire ]; then
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
else
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse.sock"
fi
printf 'pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n' >"$E2E_DIR/asound.conf"
export ALSA_CONFIG_PATH="$E2E_DIR/asound.conf"
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue"
e2e_geometry
client_x=$CLIENT_X client_y=$CLIENT_Y
grep -q 'playing silently until a sound server appears' "$E2E_DIR/program.log" \
    || fail "the program did not say it plays silently: $(cat "$E2E_DIR/program.log")"
grep -q 'ALSA lib' "$E2E_DIR/program.log" && fail "libasound spoke: $(cat "$E2E_DIR/program.log")"
panel="0 0 $((WW - 30)) 56"
e2e_shot "$E2E_DIR/before.png"
e2e_client_crop "$E2E_DIR/before.png" "$panel" "$E2E_DIR/panel-before.png"

e2e_server
e2e_wait_for 10 "the program's connection to the server did not come up (logs in $E2E_DIR)" e2e_pipewire_says "pactl list clients" '"Quibrel"'
e2e_record "$E2E_DIR/heard.raw"
e2e_wait_recording "$E2E_DIR/heard.raw"
stopped() { # stopped: whether the panel is as it was before Play
    e2e_looks_as "$E2E_DIR/panel-before.png" "$panel"
}
not_stopped() { ! stopped; }
e2e_click 0
e2e_wait_for 5 "the display did not change on Play" not_stopped
e2e_wait_for --every 0.25 15 "the disc did not come to its end" stopped
e2e_wait_recorded "$E2E_DIR/heard.raw" 1.5
e2e_stop_recording
"$DISC_IMAGE" compare "$E2E_DIR/disc.bin" "$E2E_DIR/heard.raw" || fail "the disc was not heard through the server that came later"
echo "server_later: ok"
