#!/usr/bin/env bash
# Installs the shipped program, and plays it with the mouse in a real window from the first start
# into a run. It follows the game by its analytics file. Run it under xvfb-run.
#   real_window.sh BUILD_FOLDER
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$work/log"; rm -rf "$work"' EXIT
touch "$work/log"
cmake --install "$1" --prefix "$work/install" >/dev/null
test -f "$work/install/share/applications/tumblegrove.desktop"

cd /
"$work/install/bin/tumblegrove" --data "$work/data" --size 540x960 --language en 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Tumblegrove)
xdotool windowfocus "$window"

point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2" && xdotool click 1; }
swipe_up() {
  point 400 800 && xdotool mousedown 1
  for y in 740 680 620 560; do sleep 0.03 && point 400 "$y"; done
  xdotool mouseup 1
}
swipe_and_agree() { swipe_up && click 270 800; }

# Repeats the action until the game reports the event.
until_event() {
  for _ in $(seq 240); do
    grep -qs "$1" "$work"/data/services/analytics* && return
    kill -0 "$game"
    "${@:2}"
    sleep 0.5
  done
  echo "The game never reported $1" >&2
  return 1
}

until_event tut_introduction_beginRoll click 270 830
until_event tut_introduction_beginJump swipe_and_agree

kill -TERM "$game"
wait "$game"
! grep -q '^error' "$work/log"
