#!/usr/bin/env bash
# The first start: with no QBREL.INI the "Quibrel Setup" dialog opens during the set-up;
# Enter presses OK, the file then holds every option and the version, and the main window
# stands.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"

env QUIBREL_CDROM="$E2E_DIR/no-such-drive" "$E2E_DIR/quibrel" >"$E2E_DIR/program.log" 2>&1 &
E2E_PID=$!
setup=$(e2e_wait_window '^Quibrel Setup$')
[ "$(e2e_ini version)" = "600" ] || fail "the version was not written before Setup opened"

e2e_focus "$setup"
xdotool key Return

E2E_WINDOW=$(e2e_wait_window '^Quibrel$' --onlyvisible)
# The main window stands from before Setup opened, and OK writes the options one by one after
# the dialog has gone: the file is read once the last of them is there.
volume_written() { # volume_written: whether the last option is there; the file when not
    [ -n "$(e2e_ini volume)" ] && return 0
    cat "$E2E_DIR/QBREL.INI"
    return 1
}
e2e_wait_for 5 "QBREL.INI lacks volume" volume_written
for key in animated icongroup ontop autostart autostop eventsounds volume; do
    [ -n "$(e2e_ini "$key")" ] || fail "QBREL.INI lacks $key: $(cat "$E2E_DIR/QBREL.INI")"
done
[ "$(e2e_ini icongroup)" = "00" ] || fail "icongroup is '$(e2e_ini icongroup)'"
[ "$(e2e_ini volume)" = "0" ] || fail "volume is '$(e2e_ini volume)'"
[ "$(e2e_ini version)" = "600" ] || fail "version is '$(e2e_ini version)'"

e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
echo "first_start: ok"
