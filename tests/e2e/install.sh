#!/usr/bin/env bash
# The installed player: `cmake --install` into a fresh prefix lays out the program directory,
# the command, the desktop entry (valid) and the icons; the installed command runs under Xvfb
# from a program directory it cannot write, keeps its settings in the configuration directory
# and writes nothing beside itself. `cpack -G DEB` packs the same with its dependencies.
source "$(dirname "$0")/common.bash"
e2e_setup "$1"
build=$(cd "$(dirname "$1")" && pwd)
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed"
prefix="$E2E_DIR/prefix"
lib="$prefix/lib/quibrel"
cmake --install "$build" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 || fail "install failed: $(cat "$E2E_DIR/install.log")"

[ -x "$lib/quibrel" ] || fail "no program in lib/quibrel"
[ "$(readlink -f "$prefix/bin/quibrel")" = "$(readlink -f "$lib/quibrel")" ] || fail "bin/quibrel does not lead to the program"
for f in quibrel.hlp lazer.wav click.wav boing.wav; do
    cmp -s "$build/$f" "$lib/$f" || fail "$f is not installed beside the program"
done
[ -x "$lib/quibrel-sounds" ] || fail "the sound applet is not installed beside the program"
entry="$prefix/share/applications/quibrel.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Categories=AudioVideo;Audio;Player;' "$entry" || fail "desktop entry categories"
# "Open With" from a file manager: the entry takes the three image types and passes the file.
grep -qx 'Exec=quibrel %f' "$entry" || fail "the desktop entry does not pass the file"
grep -qx 'MimeType=application/x-cue;application/x-cdrdao-toc;application/x-nrg;' "$entry" || fail "desktop entry MIME types"
grep -q '<glob pattern="\*.nrg"/>' "$prefix/share/mime/packages/quibrel.xml" || fail ".nrg has no MIME type"
for icon in 48x48/apps/quibrel.png 128x128/apps/quibrel.png scalable/apps/quibrel.svg; do
    [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/quibrel.png")" = 48x48 ] || fail "48 px icon size"
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/128x128/apps/quibrel.png")" = 128x128 ] || fail "128 px icon size"

# The program directory is read-only to the player: a read-only mount for root (whom file
# modes do not stop), file modes for anyone else.
unset QUIBREL_WININI
config="$E2E_DIR/config"
if [ "$(id -u)" -eq 0 ]; then
    cat >"$E2E_DIR/quibrel" <<WRAPPER
#!/usr/bin/env bash
exec unshare -m bash -c 'mount --bind "\$0" "\$0" && mount -o remount,bind,ro "\$0" && exec "\$1"' "$lib" "$prefix/bin/quibrel"
WRAPPER
else
    chmod -R a-w "$lib"
    trap 'chmod -R u+w "$lib"; e2e_cleanup' EXIT
    printf '#!/usr/bin/env bash\nexec "%s"\n' "$prefix/bin/quibrel" >"$E2E_DIR/quibrel"
fi
chmod +x "$E2E_DIR/quibrel"
e2e_start XDG_CONFIG_HOME="$config" QUIBREL_CDROM=demo DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
# The first start opens Setup, then the CD Index dialog for the unnamed demo disc.
setup=$(e2e_wait_window '^Quibrel Setup$' --onlyvisible)
e2e_focus "$setup"
xdotool key Return
e2e_dismiss_cd_index
e2e_focus "$E2E_WINDOW"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit
grep -qi '^x1=' "$config/quibrel/QBREL.INI" || fail "no settings in the configuration directory"
[ ! -e "$lib/QBREL.INI" ] || fail "settings were written beside the program"
stray=$(ls "$lib" | grep -v -x -e quibrel -e quibrel.hlp -e lazer.wav -e click.wav -e boing.wav -e quibrel-sounds) \
    && fail "files appeared in the program directory: $stray"

# What a distribution asks for: a manual page on the command line, the environment and the
# files; AppStream metadata that validates; Debian's copyright file and changelog.
command -v appstreamcli >/dev/null && command -v lintian >/dev/null || fail "appstreamcli and lintian are needed"
manual=$(MANWIDTH=100 man -l "$prefix/share/man/man1/quibrel.1.gz" 2>&1) || fail "the manual page does not format"
for topic in 'quibrel \[IMAGE-OR-DEVICE\]' QUIBREL_CDROM QUIBREL_WININI QBREL.INI cdlist.idx WIN.INI 'EXIT STATUS'; do
    grep -q "$topic" <<<"$manual" || fail "the manual page does not tell of $topic"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.quibrel.Quibrel.metainfo.xml" >"$E2E_DIR/appstream.log" 2>&1 \
    || fail "the AppStream metadata does not validate: $(cat "$E2E_DIR/appstream.log")"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$prefix/share/doc/quibrel/copyright" \
    || fail "the copyright file is not machine-readable"
zcat "$prefix/share/doc/quibrel/changelog.Debian.gz" | head -n 1 | grep -q '^quibrel (' || fail "no Debian changelog"

# The package: staged for /usr, the same files, the libraries it links among its dependencies.
(cd "$build" && cpack -G DEB -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1) || fail "cpack failed: $(cat "$E2E_DIR/cpack.log")"
deb=$(ls "$E2E_DIR"/package/quibrel_*.deb) || fail "no package"
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/lib/quibrel/quibrel$' <<<"$contents" || fail "the package has no program"
grep -q '\./usr/bin/quibrel -> \.\./lib/quibrel/quibrel$' <<<"$contents" || fail "the package has no command"
grep -q '\./usr/share/applications/quibrel\.desktop$' <<<"$contents" || fail "the package has no desktop entry"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libcdio19 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
for f in usr/share/man/man1/quibrel.1.gz usr/share/doc/quibrel/copyright usr/share/doc/quibrel/changelog.Debian.gz \
    usr/share/metainfo/org.quibrel.Quibrel.metainfo.xml usr/share/mime/packages/quibrel.xml; do
    grep -q " \./$f\$" <<<"$contents" || fail "the package has no $f"
done
# Debian's checker finds nothing to object to: no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_DIR/lintian.log" 2>&1 \
    || fail "lintian objects: $(cat "$E2E_DIR/lintian.log")"
echo "install: ok"
