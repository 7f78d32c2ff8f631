# Shared by the binary tests of grundscan and nachlader: a virtual screen and waiting for
# windows. Source it; it sets DISPLAY and cleans up on exit.
xvfb_pid=""
prog_pid=""
aufraeumen_extra() { :; }
aufraeumen() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  aufraeumen_extra
}
trap aufraeumen EXIT

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Waits until a visible window whose title matches appears; prints its id.
fenster_warten() {
  local muster="$1" versuche="$2" gefunden
  for _ in $(seq 1 "$versuche"); do
    if gefunden=$(xdotool search --onlyvisible --name "$muster" 2>/dev/null | head -n 1) && [ -n "$gefunden" ]; then
      echo "$gefunden"
      return 0
    fi
    kill -0 "$prog_pid" 2>/dev/null || { echo "the program ended early" >&2; return 1; }
    sleep 0.2
  done
  return 1
}

# Waits until the program has ended; its exit code in $ende.
ende_warten() {
  for _ in $(seq 1 "$1"); do
    if ! kill -0 "$prog_pid" 2>/dev/null; then
      wait "$prog_pid" && ende=0 || ende=$?
      prog_pid=""
      return 0
    fi
    sleep 0.2
  done
  return 1
}
