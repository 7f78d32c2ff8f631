#!/usr/bin/env bash
# Starts the real pitchwerk where it must not go on, on a virtual screen:
#   schreibgeschuetzt: in a working folder that cannot be written (a read-only bind mount,
#     else the program run as an unprivileged user in a folder without write permission):
#     one box, the program ends, every file as before;
#   zweimal: twice in one working folder: the second start ends with a box and writes
#     nothing; after the first was killed with SIGKILL a new start reaches the main window.
# Usage: arbeitsordner_start_test.sh <pitchwerk binary> <shipped files folder> <artifact folder> <case>
# Exits 77 (skipped) only when this machine can make no folder read-only for the program.
set -euo pipefail

binary="$1"
shipped="$2"
artifacts="$3/arbeitsordner_$4"
fall="$4"
mkdir -p "$artifacts"

work="$(mktemp -d)"
chmod 755 "$work"
eingehaengt=0
erster_pid=""
aufraeumen_extra() {
  [ -n "$erster_pid" ] && kill -9 "$erster_pid" 2>/dev/null || true
  [ "$eingehaengt" = 1 ] && umount "$work" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
source "$(dirname "$0")/../../scripts/xvfb_hilfe.sh"

# Every file and folder below the working folder with its bytes' checksum.
stand() { (cd "$work" && find . -printf '%y %p\n' | sort && find . -type f -exec sha256sum {} + | sort -k 2); }

# Starts pitchwerk in the working folder (as the given command prefix) with its output in
# the named log; sets prog_pid.
starten() {
  local log="$1"
  shift
  (cd "$work" && exec "$@" env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$binary") >"$log" 2>&1 &
  prog_pid=$!
}

# Waits for the refusing box, checks its text in the log, answers it and waits for the end.
abweisung_pruefen() {
  local log="$1" text="$2" box
  box=$(fenster_warten "^Info$" 150) || { echo "no box; log:" >&2; cat "$log" >&2; exit 1; }
  sleep 0.3
  import -window root "$artifacts/box.png" 2>/dev/null || true
  grep -qF "$text" "$log" || { echo "the box does not say: $text; log:" >&2; cat "$log" >&2; exit 1; }
  if xdotool search --onlyvisible --name "Erster Start oder Fehlermeldung" >/dev/null 2>&1; then
    echo "the first-start form was offered" >&2
    exit 1
  fi
  xdotool key --window "$box" Return 2>/dev/null || true
  xdotool key Return 2>/dev/null || true
  ende_warten 50 || { echo "the program did not end after its box" >&2; exit 1; }
  [ "$ende" != 0 ] || { echo "the program ended with 0 after refusing" >&2; exit 1; }
}

case "$fall" in
schreibgeschuetzt)
  # A prepared folder with the coach's data: the shipped files, the first-start marker and
  # a few data files.
  cp "$shipped"/* "$work"/
  mkdir -p "$work/Bilder" "$work/Liga/Spielerkader" "$work/temp"
  printf '"default"\r\n' >"$work/Liga/WPK_aktuelle_liga"
  printf '"Erste"\r\n' >"$work/Liga/WPK_aktuelle_spielerkadereinheit"
  printf '1\r\n"Erste"\r\n' >"$work/Liga/Spielerkader_alle"
  printf '1\r\n' >"$work/starter2"
  als=()
  # PWK_TEST_OHNE_MOUNT=1 tries the way without a mount, as on a machine that refuses it.
  if [ -z "${PWK_TEST_OHNE_MOUNT:-}" ] && mount --bind "$work" "$work" 2>/dev/null &&
     mount -o remount,bind,ro "$work" 2>/dev/null; then
    eingehaengt=1
    weg="read-only bind mount"
    touch "$work/.probe" 2>/dev/null && { echo "the read-only mount can be written" >&2; exit 1; }
  else
    [ -n "$(findmnt -n -o TARGET --target "$work" 2>/dev/null)" ] && umount "$work" 2>/dev/null || true
    eingehaengt=0
    if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
      als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
      weg="folder without write permission, run as an unprivileged user"
    elif [ "$(id -u)" != 0 ]; then
      weg="folder without write permission"
    else
      echo "SKIPPED: no read-only mount and no unprivileged user here" >&2
      exit 77
    fi
    chmod -R a-w "$work"
    chmod -R a+rX "$work"
    if "${als[@]}" touch "$work/.probe" 2>/dev/null; then
      echo "SKIPPED: the folder stays writable for the program here" >&2
      exit 77
    fi
  fi
  echo "working folder made unwritable: $weg"
  vorher="$(stand)"
  starten "$artifacts/pitchwerk.log" "${als[@]}"
  abweisung_pruefen "$artifacts/pitchwerk.log" "Pitchwerk kann im Arbeitsordner „$work“ nichts speichern."
  grep -qF "schreibgeschützt." "$artifacts/pitchwerk.log" || { echo "the cause is not named" >&2; exit 1; }
  [ "$(stand)" = "$vorher" ] || { echo "files changed:" >&2; diff <(echo "$vorher") <(stand) >&2; exit 1; }
  echo "one box, the program ended, nothing changed"
  ;;
zweimal)
  cp "$shipped"/* "$work"/
  starten "$artifacts/erster.log"
  hauptfenster_warten 240 >/dev/null || exit 1
  erster_pid=$prog_pid
  sleep 1
  vorher="$(stand)"
  starten "$artifacts/zweiter.log"
  abweisung_pruefen "$artifacts/zweiter.log" "Pitchwerk ist mit dem Arbeitsordner „$work“ schon geöffnet."
  [ "$(stand)" = "$vorher" ] || { echo "the second start changed files:" >&2; diff <(echo "$vorher") <(stand) >&2; exit 1; }
  kill -0 "$erster_pid" || { echo "the first program ended" >&2; exit 1; }

  # Killed, the first leaves no lock behind: the next start reaches its main window.
  kill -9 "$erster_pid"
  wait "$erster_pid" 2>/dev/null || true
  erster_pid=""
  while xdotool search --onlyvisible --name "^PWK - Pitchwerk" >/dev/null 2>&1; do sleep 0.2; done
  starten "$artifacts/dritter.log"
  hauptfenster_warten 240 >/dev/null || { cat "$artifacts/dritter.log" >&2; exit 1; }
  if grep -qF "schon geöffnet" "$artifacts/dritter.log"; then
    echo "the start after the kill was refused" >&2
    exit 1
  fi
  import -window root "$artifacts/nach_dem_abbruch.png" 2>/dev/null || true
  echo "second start refused without writing; a start after SIGKILL reached the main window"
  ;;
*)
  echo "unknown case $fall" >&2
  exit 2
  ;;
esac
