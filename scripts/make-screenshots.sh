#!/usr/bin/env bash
# Takes the screenshots that the desktop's software centres show for
# Lumivane (dist/screenshots/, named in the AppStream metadata): the built
# program on the sample picture on a private 1280 x 720 X display with a
# window manager, once with the knob panel over the picture and once with the
# about window open. Run it again whenever the windows change.
#
# Usage: make-screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
#   (defaults: build/ or $LUMIVANE_BUILD_DIR, dist/screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-${LUMIVANE_BUILD_DIR:-$here/build}}")
out=$(realpath -m "${2:-$here/dist/screenshots}")
[ -x "$build/lumivane" ] || { echo "no program at $build/lumivane (run scripts/build)" >&2; exit 1; }
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (run scripts/setup-deps)" >&2; exit 1; }
done
mkdir -p "$out"

# shellcheck source=../tests/e2e/gui-env.sh
. "$here/tests/e2e/gui-env.sh"
app=
cleanup() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null || true
  fi
  gui_env_stop
}
trap cleanup EXIT
gui_env_start 1280x720x24

# window ROLE: the id of the program's visible window with that role.
window() {
  local w i
  for i in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
      xprop -id "$w" WM_WINDOW_ROLE | grep -q "\"$1\"" && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  echo "the '$1' window did not come up" >&2
  return 1
}

shot() { # NAME: the whole screen, once everything has had time to paint
  xdotool mousemove 1270 710
  sleep 1
  import -window root -type TrueColor "PNG24:$out/$1.tmp"
  mv "$out/$1.tmp" "$out/$1"
  echo "wrote $out/$1"
}

"$build/lumivane" "$here/resources/sample.bmp" >/dev/null 2>&1 &
app=$!
panel=$(window knobs)
timeout 5 xdotool windowactivate --sync "$panel" >/dev/null 2>&1 || true
shot picture-and-knobs.png

# The about window comes from the picture's menu.
picture=$(window picture)
xdotool mousemove 300 300 click 3
sleep 0.5
xdotool key Down Down Return
window about >/dev/null
shot about.png
