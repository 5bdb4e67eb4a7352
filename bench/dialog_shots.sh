#!/usr/bin/env bash
# Pictures of every dialog and message box under Xvfb, with their sizes, for reviews to compare.
# Usage: bench/dialog_shots.sh build/dialog_shots [picture directory] [desktop]
# desktop "dark" runs under qt6ct's "darker" colour scheme and the Fusion style, to show that
# the desktop's colours do not reach the dialogs. Build the tool with -DQUIBREL_BENCH=ON.
set -euo pipefail
tool=$(realpath "$1")
out=$(realpath -m "${2:-dialog-shots}")
mkdir -p "$out"
dir=$(mktemp -d /tmp/quibrel-shots.XXXXXX)
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
printf '[information]\nversion=600\n' >"$dir/QBREL.INI"
if [ "${3:-}" = dark ]; then
    mkdir -p "$dir/config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        /usr/share/qt6ct/colors/darker.conf >"$dir/config/qt6ct/qt6ct.conf"
    export XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORMTHEME=qt6ct
fi
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$dir/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$dir/display")" QUIBREL_WININI="$dir/WIN.INI" QUIBREL_CDROM=demo
"$tool" "$dir" "$out"
echo "pictures in $out"
