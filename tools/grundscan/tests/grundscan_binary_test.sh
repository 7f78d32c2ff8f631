#!/usr/bin/env bash
# Starts the real grundscan on a virtual screen in an empty working folder, presses
# "Datenstruktur prüfen", confirms the failure message and ends with "Beenden"; the folder
# stays empty.
# Usage: grundscan_binary_test.sh <grundscan binary> <artifact folder>
set -euo pipefail
binary="$1"
artefakte="$2"
mkdir -p "$artefakte"
work="$(mktemp -d)"
source "$(dirname "$0")/../../../scripts/xvfb_hilfe.sh"
aufraeumen_extra() { rm -rf "$work"; }

(cd "$work" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$binary") >"$artefakte/grundscan.log" 2>&1 &
prog_pid=$!
id=$(fenster_warten "^PWK Daten Prüfung$" 100) || { echo "no grundscan window" >&2; exit 1; }
sleep 0.5
import -window root "$artefakte/grundscan.png" 2>/dev/null || true

# The check button ("Datenstruktur prüfen") lies at 600, 240 twips, 3495 x 495: its middle is pixel 156, 32.
xdotool mousemove --window "$id" 156 32 click 1
fenster_warten "^grundscan$" 50 >/dev/null || { echo "no message box" >&2; exit 1; }
import -window root "$artefakte/grundscan_meldung.png" 2>/dev/null || true
xdotool key Return
sleep 0.5
# The end button ("Beenden") at 1320, 2400 twips, 2055 x 495: middle pixel 156, 176.
xdotool mousemove --window "$id" 156 176 click 1
ende_warten 50 || { echo "grundscan did not end" >&2; exit 1; }
[ "$ende" -eq 0 ] || { echo "exit code $ende" >&2; exit 1; }
[ -z "$(ls -A "$work")" ] || { echo "grundscan wrote into the working folder" >&2; ls -A "$work" >&2; exit 1; }
echo "grundscan shown, checked and ended"
