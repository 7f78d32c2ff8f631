#!/usr/bin/env bash
# Starts the real pitchwerk in a fresh working folder on a virtual screen, answers the
# welcome message with a key press, waits for the main window and saves a screenshot.
# Usage: binary_start_test.sh <pitchwerk binary> <shipped files folder> <artifact folder>
set -euo pipefail

binary="$1"
shipped="$2"
artifacts="$3"
mkdir -p "$artifacts"

work="$(mktemp -d)"
aufraeumen_extra() { rm -rf "$work"; }
source "$(dirname "$0")/../../scripts/xvfb_hilfe.sh"

cp "$shipped"/* "$work"/
(cd "$work" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$binary") >"$artifacts/pitchwerk.log" 2>&1 &
prog_pid=$!

# The welcome message of the first start.
# A loaded machine (the sanitizer run beside other builds) can take a minute to the first window.
fenster_warten "Pitchwerk" 750 >/dev/null || { echo "no welcome message" >&2; exit 1; }
sleep 0.5
import -window root "$artifacts/welcome.png" 2>/dev/null || true
xdotool key Return

# The start screen's helpers may report files they created: answer each with Return
# until the main window is there.
hauptfenster_warten 120 >/dev/null || exit 1

sleep 1
import -window root "$artifacts/main_window.png"
[ -d "$work/Bilder" ] || { echo "the first start did not prepare the folder" >&2; exit 1; }
[ "$(tr -d '\r\n' < "$work/starter")" = "1" ] || { echo "start flag missing" >&2; exit 1; }
echo "main window shown; screenshot in $artifacts/main_window.png"
