#!/usr/bin/env bash
# Plays the shipped program with the mouse from launch through half a minute of a run, and prints
# its figures as "name value" lines. Run it under xvfb-run.
#   shipped_program.sh BUILD_FOLDER
set -euo pipefail
cd "$1"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# A player who has had the lessons, left a moment ago, and has a ripe fruit.
printf '%s\n' boot skip-tutorials 'wait 1' 'press Play' 'wait 1' 'press InstaGrow' |
  ./playtest --data "$work/data" --utc "$(date -u -d '-30 seconds' +%FT%T)" &>/dev/null

stamp() { while read -r line; do echo "${EPOCHREALTIME//[!0-9]/} $line"; done >>"$work/log"; }
touch "$work/log"
launch=${EPOCHREALTIME//[!0-9]/}
./tumblegrove --data "$work/data" --size 540x960 --language en --verbose &> >(stamp) &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Tumblegrove)
xdotool windowfocus "$window"

point() { xdotool mousemove --window "$window" "$1" "$2"; }
press_big_button() { point 330 875 && xdotool click 1; } # Play, Continue and Roll.
pull_fruit() {
  point 178 364 && xdotool mousedown 1
  for y in 400 460 540 620; do sleep 0.05 && point 178 "$y"; done
  xdotool mouseup 1
}
is_running() { grep -q 'Entering the scene Endless' "$work/log"; }

for _ in $(seq 60); do
  is_running && break
  sleep 1 && press_big_button && sleep 1 && pull_fruit
done
if ! is_running || grep -q '^[0-9]* error' "$work/log"; then
  cat "$work/log" >&2
  exit 1
fi
for _ in $(seq 15); do sleep 2 && point 270 500 && xdotool click 1; done

shown=$(awk '/The first frame is on screen/ { print $1 }' "$work/log")
echo "firstFrameMs $(((shown - launch) / 1000))"
awk '/^VmHWM/ { print "peakMiB", $2 / 1024 }' "/proc/$game/status"
du -cb tumblegrove streaming-assets | awk 'END { print "sizeMiB", $1 / 1024 / 1024 }'
