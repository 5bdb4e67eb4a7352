#!/usr/bin/env bash
# Naming a disc as a user does: the player starts on the demo disc with no cdlist.idx, the
# "CD Index" window appears with the focus in the disc title; the user types the disc title,
# Tab, two track titles each with Enter, clicks Save and answers the question with Enter (Yes).
# cdlist.idx then holds the record, and a second start opens no CD Index dialog.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"

e2e_start QUIBREL_CDROM=demo
dialog=$(e2e_wait_window '^CD Index$')
e2e_focus "$dialog"
xdotool type --delay 20 "Night Music"
xdotool key Tab
xdotool type --delay 20 "Overture"
xdotool key Return
xdotool type --delay 20 "Nocturne"
xdotool key Return
e2e_shot "$E2E_DIR/typed.png"

e2e_cd_index_save "$dialog"

# The question: a second window named Quibrel; Enter answers Yes, its default button.
e2e_answer_yes
record=$(tr '\0\001' '|#' <"$E2E_DIR/cdlist.idx")
case "$record" in
[0-9]*"|Night Music|10|Overture|Nocturne|Track 3|"*"|Track 10|#") ;;
*) fail "unexpected record: $record" ;;
esac
# The dialog has gone and the player goes on.
e2e_wait_gone '^CD Index$'
e2e_shot "$E2E_DIR/named.png"

e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit

# The second start finds the disc in the index: the main window shows, and no dialog does
# while the set-up and two polling ticks pass. The dialog would stay until answered, so one look
# after that time sees it if it opened.
e2e_start QUIBREL_CDROM=demo
sleep 2.5 # the time in which the dialog must not open: there is nothing to wait for
xdotool search --onlyvisible --name '^CD Index$' >/dev/null 2>&1 && fail "the CD Index dialog opened again"
e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
echo "cd_index: ok"
