#!/usr/bin/env bash
# Plays the game in a window on a virtual display, and ends it in each way a desktop may: window_test.sh BUILD_DIR PROBE
set -euo pipefail

game=$1/quorvel
probe=$2
scratch=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
trap 'kill $server; wait $server || true; rm -rf "$scratch"' EXIT
until [[ -s $scratch/display ]]; do
  kill -0 $server || { cat "$scratch/server.log" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=:$(<"$scratch/display") ALSOFT_DRIVERS=wave
unset SDL_VIDEODRIVER

fail() {
  echo "$1" >&2
  cat "$scratch/log" >&2
  exit 1
}

for ending in close destroy terminate; do
  "$game" --size 360x780 --data-dir "$scratch/data" 2>"$scratch/log" &
  player=$!
  window=$("$probe" find $player) || fail "no window came up"
  "$probe" resizable "$window" || fail "the window cannot be resized"

  # The title fades in over its backdrop, which has no black in it.
  for ((tries = 0; tries < 300; ++tries)); do
    lit=$("$probe" lit "$window")
    ((lit > 950)) && break
    sleep 0.1
  done
  ((lit > 950)) || fail "the title did not show: only $lit of each thousand pixels are lit"

  case $ending in
    terminate) kill -TERM $player ;;
    *) "$probe" "$ending" "$window" ;;
  esac
  status=0
  wait $player || status=$?
  ((status == 0)) || fail "the game did not end cleanly on $ending, but with $status"
  ! grep --quiet '\[error\]' "$scratch/log" || fail "the game logged an error"
done
