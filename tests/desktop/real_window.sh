#!/usr/bin/env bash
# Plays the start of the real game with real clicks, in a window that has been resized to another
# shape, and then ends it with a signal. Run it under xvfb-run, with the program as its argument.
# Its sound device cannot be opened, whatever the machine has, so it plays silent.
set -euo pipefail
data=$(mktemp -d)
cd /
SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device "$1" --data-dir "$data" 2>"$data/log" &
game=$!
trap 'status=$?; kill -KILL $game 2>/dev/null || true; ((status == 0)) || tail -n 40 "$data/log"; rm -rf "$data"' EXIT

# Repeats a command until it succeeds; a busy machine may take its time.
await() {
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.1
  done
  echo "gave up waiting for: $*" >&2
  return 1
}
logged() { grep -qF -- "$1" "$data/log"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_through_intro() { logged "MAINLOOP: ENDING" || { click 1100 300 && sleep 0.3 && false; }; }
sound_is_off() { [[ $(cut -d, -f4 "$data/tqltruckgame.txt" 2>/dev/null) == false ]]; }
maps_the_pointer() { click 588 300 && sleep 0.2 && logged "Screen was tapped... x=400, y=300"; }
maps_the_pointer_when_tall() {
  click 320 500 && sleep 0.2 && logged "Screen was tapped... x=512, y=320"
}

await logged "FULL VERSION"
window=$(xdotool search --sync --name "Halden Rig" | head -n 1)
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1400 640
# The virtual screen now starts 188 pixels in.
await maps_the_pointer
await click_through_intro
click 248 600
await sound_is_off
xdotool windowsize --sync "$window" 640 1000
# At 0.625 of its size, the virtual screen now starts 300 pixels down.
await maps_the_pointer_when_tall

kill -TERM $game
wait $game
! logged "Failed to load"
# One line of the game's own says that there is no sound, and nothing else does.
[[ $(grep -ciE "audio|alsa" "$data/log") == 1 ]] && logged "BOOTUP: No audio device"
