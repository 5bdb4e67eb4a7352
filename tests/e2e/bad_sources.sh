#!/usr/bin/env bash
# Sources that cannot be played: the real program shows its window with no disc and says on
# standard error, in one line, which file is wrong and why; a FIFO anywhere in an image never
# blocks it (each start is bounded by the window's wait, each end by the exit's). An unreadable
# QBREL.INI says so too. A .toc whose data file is named relative to it plays from any folder.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
e2e_tools "$1"
e2e_pulse # a sound server, so that the only lines are those of the sources
# No online lookup: the unknown disc would add its own line.
printf '[information]\nversion=600\n[options]\nonlinelookup=0\n' >"$E2E_DIR/QBREL.INI"
images="$E2E_DIR/images"
mkdir "$images"
track='  TRACK 01 AUDIO
    INDEX 01 00:00:00'
mkfifo "$images/fifo.bin" "$images/fifo.cue"
mkdir "$images/folder.bin"
printf 'FILE "fifo.bin" BINARY\n%s\n' "$track" >"$images/fifo-data.cue"
printf 'FILE "folder.bin" BINARY\n%s\n' "$track" >"$images/folder-data.cue"
printf 'FILE "gone.bin" BINARY\n%s\n' "$track" >"$images/missing-data.cue"
printf 'CD_DA\nTRACK AUDIO\nFILE "fifo.bin" 0 00:01:00\n' >"$images/fifo-data.toc"
: >"$images/empty.cue"
head -c 2352 /dev/zero >"$images/data.bin"
printf 'FILE "data.bin" BINARY\n' >"$images/no-tracks.cue"

# source|what the line says after "SOURCE: "
cases=(
    "/dev/zero|it is a character device, not a CD drive"
    "/dev/null|it is a character device, not a CD drive"
    "$images|it is a directory, not a CD drive"
    "$images/fifo.cue|it is a named pipe, not a file"
    "$images/fifo-data.cue|its data file $images/fifo.bin is a named pipe, not a file"
    "$images/fifo-data.toc|its data file $images/fifo.bin is a named pipe, not a file"
    "$images/folder-data.cue|its data file $images/folder.bin is a directory, not a file"
    "$images/missing-data.cue|its data file $images/gone.bin does not exist"
    "$images/empty.cue|the cue sheet is empty"
    "$images/no-tracks.cue|the cue sheet holds no tracks"
)
said() { # said LINE: whether the program said the line; what it said when not
    grep -qxF "$1" "$E2E_DIR/program.log" && return 0
    cat "$E2E_DIR/program.log"
    return 1
}
for entry in "${cases[@]}"; do
    source=${entry%%|*} reason=${entry#*|}
    e2e_start QUIBREL_CDROM="$source"
    expected="quibrel: cannot open CD drive or image $source: $reason"
    e2e_wait_for 5 "$source: no line '$expected' in" said "$expected"
    kill "$E2E_PID"
    e2e_wait_exit
    [ "$(grep -c . "$E2E_DIR/program.log")" -eq 1 ] || fail "$source: more than one line: $(cat "$E2E_DIR/program.log")"
done

# A .toc that names its data file relative to itself, started from another folder: the disc
# is there (unknown, so the CD Index dialog opens) and nothing is said.
"$DISC_IMAGE" make "$images" 2 2
printf 'CD_DA\nTRACK AUDIO\nFILE "disc.bin" 0 00:02:00\nTRACK AUDIO\nFILE "disc.bin" 00:02:00 00:02:00\n' >"$images/disc.toc"
(cd / && e2e_start QUIBREL_CDROM="$images/disc.toc" && e2e_dismiss_cd_index && kill "$E2E_PID" && e2e_wait_exit)
[ ! -s "$E2E_DIR/program.log" ] || fail "the .toc said: $(cat "$E2E_DIR/program.log")"

# QBREL.INI that cannot be read (a directory stands in for a file root could read): kept, and
# one line says why nothing of this run will be saved.
# The disc is known, so that neither the CD Index dialog nor a lookup has its say.
rm "$E2E_DIR/QBREL.INI" && mkdir "$E2E_DIR/QBREL.INI"
e2e_index_image 2 2
e2e_start QUIBREL_CDROM="$images/disc.toc"
kill "$E2E_PID"
e2e_wait_exit
grep -qxF "quibrel: $E2E_DIR/QBREL.INI cannot be read (it is not a regular file): it is kept as it is, and this run's options and window places will not be saved" "$E2E_DIR/program.log" \
    || fail "unreadable QBREL.INI: $(cat "$E2E_DIR/program.log")"
[ "$(grep -c . "$E2E_DIR/program.log")" -eq 1 ] || fail "unreadable QBREL.INI: more than one line: $(cat "$E2E_DIR/program.log")"
[ -d "$E2E_DIR/QBREL.INI" ] || fail "QBREL.INI was replaced"
echo "bad_sources: ok"
