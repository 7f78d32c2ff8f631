#!/usr/bin/env bash
# Starts the real nachlader on a virtual screen against a local HTTP server, clicks
# "Download - Update", confirms the final message and checks the swapped files.
# Usage: nachlader_binary_test.sh <nachlader binary> <test server binary> <artifact folder>
set -euo pipefail
binary="$1"
server_programm="$2"
artefakte="$3"
mkdir -p "$artefakte"
work="$(mktemp -d)"
wurzel="$(mktemp -d)"
server_pid=""
source "$(dirname "$0")/../../../scripts/xvfb_hilfe.sh"
aufraeumen_extra() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work" "$wurzel"
}

mkdir -p "$wurzel/pwk_download/final2012"
head -c 300000 /dev/urandom >"$wurzel/pwk_download/final2012/pitchwerk.exe"
(cd "$wurzel/pwk_download/final2012" && sha256sum pitchwerk.exe >pitchwerk.exe.sha256)
"$server_programm" "$wurzel" >"$wurzel/protokoll" &
server_pid=$!
port=""
for _ in $(seq 1 100); do
  port="$(sed -n 's/^PORT //p' "$wurzel/protokoll")"
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the test server did not start" >&2; exit 1; }

printf '[server]\nweb=http://127.0.0.1:%s/pitchwerk\n' "$port" >"$work/pitchwerk.ini"
printf 'ALT' >"$work/pitchwerk"
chmod 0755 "$work/pitchwerk"
printf 'AELTER' >"$work/_pitchwerk"

(cd "$work" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$binary") >"$artefakte/nachlader.log" 2>&1 &
prog_pid=$!
id=$(fenster_warten "^PWK Update-Download Final 2012$" 100) || { echo "no nachlader window" >&2; exit 1; }
sleep 0.5
import -window root "$artefakte/nachlader.png" 2>/dev/null || true

# The download button lies at 960, 720 twips, 3015 x 495: its middle is pixel 164, 64.
xdotool mousemove --window "$id" 164 64 click 1
fenster_warten "^nachlader$" 100 >/dev/null || { echo "no final message" >&2; exit 1; }
import -window root "$artefakte/nachlader_meldung.png" 2>/dev/null || true
xdotool key Return
ende_warten 50 || { echo "nachlader did not end" >&2; exit 1; }
[ "$ende" -eq 0 ] || { echo "exit code $ende" >&2; exit 1; }

cmp -s "$work/pitchwerk" "$wurzel/pwk_download/final2012/pitchwerk.exe" || { echo "pitchwerk not replaced" >&2; exit 1; }
[ "$(cat "$work/_pitchwerk")" = "ALT" ] || { echo "backup wrong" >&2; exit 1; }
[ ! -e "$work/_update_pitchwerk" ] || { echo "download left over" >&2; exit 1; }
[ "$(stat -c %a "$work/pitchwerk")" = "755" ] || { echo "mode wrong" >&2; exit 1; }
grep -q '"range":"bytes=0-"' "$wurzel/protokoll" || { echo "no ranged request" >&2; exit 1; }
echo "nachlader downloaded, checked and swapped"
