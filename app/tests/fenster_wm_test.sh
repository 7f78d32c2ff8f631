#!/usr/bin/env bash
# Runs window tests a second time on a real X display under a window manager: a virtual
# screen of 1024x768 on a free display, openbox on it, and each test binary with its filter
# on the xcb platform. There the window manager decides which window is on top and where
# the keyboard goes, which the offscreen platform of the first run cannot show.
# Usage: fenster_wm_test.sh <test binary>=<gtest filter> ...
set -euo pipefail

wm_pid=""
aufraeumen_extra() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${wm_home:-}" ] && rm -rf "$wm_home"
}
XVFB_GROESSE="${XVFB_GROESSE:-1024x768x24}"
source "$(dirname "$0")/../../scripts/xvfb_hilfe.sh"

command -v openbox >/dev/null || { echo "openbox is not installed (scripts/pwk installs it)" >&2; exit 1; }
# Its own home, so that no user's openbox settings change what the tests see.
wm_home="$(mktemp -d)"
HOME="$wm_home" openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wm_da=0
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && { wm_da=1; break; }
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
[ "$wm_da" = 1 ] || { echo "openbox did not come up on $DISPLAY" >&2; exit 1; }

fehler=0
for lauf in "$@"; do
  binary="${lauf%%=*}"
  filter="${lauf#*=}"
  echo "== $(basename "$binary") --gtest_filter=$filter on $DISPLAY under openbox"
  env QT_QPA_PLATFORM=xcb "$binary" --gtest_filter="$filter" --gtest_brief=1 || fehler=1
done
exit "$fehler"
