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
display=":$((100 + RANDOM % 800))"
xvfb_pid=""
pwk_pid=""
cleanup() {
  [ -n "$pwk_pid" ] && kill "$pwk_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$shipped"/* "$work"/
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work" && exec env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$binary") >"$artifacts/pitchwerk.log" 2>&1 &
pwk_pid=$!

# Waits until a visible window whose title matches appears; prints its id.
wait_window() {
  local pattern="$1" tries="$2"
  for _ in $(seq 1 "$tries"); do
    if id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$pwk_pid" 2>/dev/null || { echo "pitchwerk ended early" >&2; return 1; }
    sleep 0.2
  done
  return 1
}

# The welcome message of the first start.
wait_window "Pitchwerk" 100 >/dev/null || { echo "no welcome message" >&2; exit 1; }
sleep 0.5
import -window root "$artifacts/welcome.png" 2>/dev/null || true
xdotool key Return

# The start screen's helpers may report files they created: answer each with Return
# until the main window is there.
main_id=""
for _ in $(seq 1 60); do
  if main_id=$(xdotool search --onlyvisible --name "^PWK - Pitchwerk" 2>/dev/null | head -n 1) && [ -n "$main_id" ]; then
    break
  fi
  kill -0 "$pwk_pid" 2>/dev/null || { echo "pitchwerk ended early" >&2; exit 1; }
  xdotool key Return 2>/dev/null || true
  sleep 0.5
done
[ -n "$main_id" ] || { echo "the main window did not appear" >&2; exit 1; }

sleep 1
import -window root "$artifacts/main_window.png"
[ -d "$work/Bilder" ] || { echo "the first start did not prepare the folder" >&2; exit 1; }
[ "$(tr -d '\r\n' < "$work/starter")" = "1" ] || { echo "start flag missing" >&2; exit 1; }
echo "main window shown; screenshot in $artifacts/main_window.png"
