#!/usr/bin/env bash
# Titles from the online database: a local stand-in of the service answers for an image the
# index lacks. The CD Index dialog opens at once, takes the titles when the answer comes, and
# Save then Yes stores them. The service saw the disc's id and the player's User-Agent.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_tools "$1"
printf '[information]\nversion=600\n' >"$E2E_DIR/QBREL.INI"
"$DISC_IMAGE" make "$E2E_DIR" 3 2

e2e_title_service "$E2E_DIR/gate" First Second Third
e2e_start QUIBREL_CDROM="$E2E_DIR/disc.cue" QUIBREL_MUSICBRAINZ_URL="$SERVICE_URL"
dialog=$(e2e_wait_window '^CD Index$')
# The dialog is open while the service still holds its answer.
e2e_wait_for 10 "the service was not asked" test -s "$E2E_DIR/requests"
e2e_focus "$dialog"
# Painted: two looks in a row agree.
import -window "$dialog" "$E2E_DIR/before.png"
settled() { # settled: whether a new look agrees with the last, then kept as before.png
    import -window "$dialog" "$E2E_DIR/again.png"
    e2e_same "$E2E_DIR/before.png" "$E2E_DIR/again.png" && return 0
    mv "$E2E_DIR/again.png" "$E2E_DIR/before.png"
    return 1
}
sleep 0.1 # two looks a tenth of a second apart
e2e_wait_for 5 "the dialog's look did not settle" settled
touch "$E2E_DIR/gate"
changed() { # changed: whether the dialog looks other than before.png
    import -window "$dialog" "$E2E_DIR/after.png"
    ! e2e_same "$E2E_DIR/before.png" "$E2E_DIR/after.png"
}
e2e_wait_for 10 "the dialog did not take the titles" changed

# Save; Enter answers Yes.
e2e_cd_index_save "$dialog"
e2e_answer_yes
record=$(tr '\0\001' '|#' <"$E2E_DIR/cdlist.idx")
[ "$record" = "6|Artist - Album|3|First|Second|Third|#" ] || fail "unexpected record: $record"

# The id of 3 tracks of 150 sectors, by the database's published recipe: SHA-1 of the first
# and last track and the lead-out and 99 offsets in hexadecimal, in base 64 with ._- for +/=.
expected=$(python3 -c '
import base64, hashlib
offsets = [150, 300, 450] + [0] * 96
text = "%02X%02X%08X" % (1, 3, 600) + "".join("%08X" % o for o in offsets)
print(base64.b64encode(hashlib.sha1(text.encode()).digest()).decode().translate(str.maketrans("+/=", "._-")))')
read -r path agent <"$E2E_DIR/requests" || true
agent=$(cut -f2 "$E2E_DIR/requests" | head -n 1)
[ "$path" = "/ws/2/discid/$expected?inc=artist-credits+recordings&fmt=json" ] || fail "the service was asked $path, not for $expected"
case "$agent" in
"Quibrel/"[0-9]*" ( "*" )") ;;
*) fail "unexpected User-Agent: $agent" ;;
esac
[ "$(wc -l <"$E2E_DIR/requests")" -eq 1 ] || fail "the service was asked more than once: $(cat "$E2E_DIR/requests")"

e2e_wait_gone '^CD Index$'
e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
echo "online_titles: ok"
