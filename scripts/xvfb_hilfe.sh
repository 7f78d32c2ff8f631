# Shared by the tests that drive the real programs (pitchwerk, grundscan, nachlader) and by
# scripts/startzeit: a virtual screen and waiting for windows. Source it after setting
# prog_pid's program up; it sets DISPLAY and cleans up on exit (aufraeumen_extra adds a
# script's own clean-up, defined before or after sourcing this file).
xvfb_pid=""
prog_pid=""
# The default does nothing; a clean-up the script defined before sourcing stays.
declare -F aufraeumen_extra >/dev/null || aufraeumen_extra() { :; }
aufraeumen() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  aufraeumen_extra
}
trap aufraeumen EXIT

# With PWK_DISPLAY set (":81"), the virtual screen already running there is used instead.
if [ -n "${PWK_DISPLAY:-}" ]; then
  export DISPLAY="$PWK_DISPLAY"
else
  # Xvfb picks a free display itself and writes its number, so parallel runs never collide.
  display_datei="$(mktemp)"
  # -noreset: without it the server resets when its last client leaves (the readiness probe
  # below), and a program connecting during that reset is refused.
  Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_GROESSE:-1280x1024x24}" -nolisten tcp 3>"$display_datei" >/dev/null 2>&1 &
  xvfb_pid=$!
  # On a loaded machine (the sanitizer run starts many tests at once) the server can take
  # seconds to come up: wait up to 30 s for it, and say so when it never answers.
  for _ in $(seq 1 300); do [ -s "$display_datei" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$display_datei")"
  rm -f "$display_datei"
  xvfb_bereit=0
  for _ in $(seq 1 300); do xdpyinfo >/dev/null 2>&1 && { xvfb_bereit=1; break; }; sleep 0.1; done
  if [ "$xvfb_bereit" != 1 ]; then
    echo "the virtual screen $DISPLAY did not answer within 30 s" >&2
    exit 1
  fi
fi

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

# Answers every box of the start with Return until pitchwerk's main window is visible (a
# first start's welcome message, the helpers' messages about files they created); prints
# the window's id. Fails when the program ends or no main window comes within `versuche`
# half seconds.
hauptfenster_warten() {
  local versuche="$1" id
  for _ in $(seq 1 "$versuche"); do
    if id=$(xdotool search --onlyvisible --name "^PWK - Pitchwerk" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$prog_pid" 2>/dev/null || { echo "pitchwerk ended early" >&2; return 1; }
    xdotool key Return 2>/dev/null || true
    sleep 0.5
  done
  echo "the main window did not appear" >&2
  return 1
}

# One start of the pitchwerk given in folder ORDNER in measurement mode (PWK_STARTZEIT=1, it
# ends at its main window's first paint), answering every message box (the welcome message of
# the first start, the helpers' notes on files they create) with Return. Ends the script when
# no main window comes within two minutes.
ordner_vorbereiten() {
  local programm="$1" ordner="$2"
  (cd "$ordner" && PWK_STARTZEIT=1 exec "$programm") >/dev/null 2>&1 &
  prog_pid=$!
  for _ in $(seq 1 240); do
    kill -0 "$prog_pid" 2>/dev/null || break
    xdotool key Return 2>/dev/null || true
    sleep 0.5
  done
  if kill -0 "$prog_pid" 2>/dev/null; then
    echo "pitchwerk did not reach its main window in $ordner" >&2
    exit 1
  fi
  wait "$prog_pid" || true
  prog_pid=""
}
