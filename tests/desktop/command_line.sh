#!/usr/bin/env bash
# How the two programs answer on the command line. The argument is the build folder.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
failures=0

# expect STATUS WORDS COMMAND...
expect() {
  local output
  output=$("${@:3}" 2>&1)
  [[ $? == "$1" && $output == *"$2"* ]] && return
  echo "expected status $1 and '$2' from: ${*:3}"$'\n'"$output"
  ((++failures))
}
replay() { printf '%s\n' "$@" | "$build/replay"; }

expect 0 "--data-dir" "$build/halden-rig" --help
expect 0 "Halden Rig 1." "$build/halden-rig" --version
expect 1 "cannot open a display: neither DISPLAY" env -u DISPLAY -u WAYLAND_DISPLAY \
  -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" timeout 20 "$build/halden-rig"
expect 1 "cannot open a display: none answers at DISPLAY=:7031" env -u WAYLAND_DISPLAY \
  -u SDL_VIDEODRIVER DISPLAY=:7031 XDG_RUNTIME_DIR="$work" timeout 20 "$build/halden-rig"
cp "$build/halden-rig" "$work/alone"
expect 1 "resources are missing" "$work/alone"
echo 'colour = "red"' >"$work/bad.toml"
expect 1 'unknown key "colour"' "$build/halden-rig" --settings "$work/bad.toml"

expect 0 '{"pictures":[{"file":"core/splash.jpg","x":512,"y":320}],' replay look
expect 0 '"sounds":["audio/siren.mp3"],"opened":[],"alert":null}' replay look "wait 4000" look
expect 0 '{"text":"Checklist"}' replay "text 2"
for line in "" "dance" "tap 1" "tap 1 2 3" "wait -1" "answer 1" "key up" "shot /no/such/dir/a.png"; do
  expect 0 '{"error":' replay "$line"
done
expect 0 "" test -s "$work/halden-rig/device-id"
exit $((failures > 0))
