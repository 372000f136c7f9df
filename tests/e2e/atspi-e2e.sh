#!/usr/bin/env bash
# The knob panel as keyboard and screen-reader users meet it: the real
# program on a private X display with a window manager, a private session
# bus and the accessibility bus, looked at and driven through AT-SPI, the
# keyboard and the wheel. What it renders is checked on the screen.
#
# Usage: atspi-e2e.sh LUMIVANE LUMIVANE_RENDER ARTEFACT_DIR
set -uo pipefail

LUMIVANE=$(realpath "$1")
RENDER=$(realpath "$2")
ARTEFACTS=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=gui-env.sh
. "$here/gui-env.sh"
missing=()
for tool in Xvfb openbox xdotool xprop xwininfo import compare dbus-launch; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi for /usr/bin/python3")
end_for_missing "${missing[@]}"
rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"
gui_env_start 1280x1024x24 || exit 1
APP_PID= BUS_PID= DBUS_SESSION_BUS_PID=
cleanup() {
  local p
  for p in $APP_PID $BUS_PID $DBUS_SESSION_BUS_PID; do kill "$p" 2>/dev/null; done
  for p in $APP_PID $BUS_PID; do wait "$p" 2>/dev/null; done
  gui_env_stop
}
trap cleanup EXIT
WORK="$GUI_ENV_DIR/work"
mkdir -p "$WORK"

# A session bus of our own, so nothing reaches the user's desktop, and the
# accessibility bus on it.
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
BUS_PID=$!

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
  import -window root "$ARTEFACTS/failure-$failures.png" 2>/dev/null
  cp "$WORK/app.log" "$ARTEFACTS/app.log" 2>/dev/null
}
probe() { /usr/bin/python3 "$here/atspi-probe.py" "$APP_PID" "$@"; }

role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }
wait_window() { # ROLE: the program's visible window with that role
  local i w
  for i in $(seq 100); do
    for w in $(timeout 5 xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      [ "$(role_of "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# expect_picture KNOB-OPTIONS...: the picture window shows the picture as
# lumivane-render adjusts it with those knobs.
expect_picture() {
  "$RENDER" adjust "$@" "$WORK/pic.bmp" "$WORK/expected.bmp" || { fail "lumivane-render $*"; return; }
  local i diff=
  for i in $(seq 100); do
    import -window "$PICTURE" "$WORK/shot.png" 2>/dev/null &&
      diff=$(compare -metric AE "$WORK/shot.png" "$WORK/expected.bmp" null: 2>&1) && [ "$diff" = 0 ] &&
      return
    sleep 0.1
  done
  cp "$WORK/shot.png" "$ARTEFACTS/shot.png" 2>/dev/null
  fail "the picture is not the render of $* ($diff pixels differ)"
}

expect_sliders() { # LINES: what the probe must print for the seven sliders
  local got
  got=$(probe sliders) || { fail "the probe found no sliders"; return; }
  [ "$got" = "$1" ] || fail "sliders seen through AT-SPI:"$'\n'"$got"$'\n'"expected:"$'\n'"$1"
}

python3 "$here/make-picture.py" "$WORK/pic.bmp" 200 150 3
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$LUMIVANE" "$WORK/pic.bmp" >"$WORK/app.log" 2>&1 &
APP_PID=$!
PICTURE=$(wait_window picture) || { fail "no picture window"; exit 1; }
PANEL=$(wait_window knobs) || { fail "no knob panel"; exit 1; }

echo "== the sliders' names, values and ranges"
expect_sliders "Red Tint|0|-255|255
Green Tint|0|-255|255
Blue Tint|0|-255|255
Brightness|0|-255|255
Contrast|0|-1024|1024
Intensity|0|-2048|2048
SmoothFX|0|-128|5"

echo "== the windows: the picture by its file's name and size, and the panel"
got=$(probe windows)
grep -qx "frame|pic.bmp|200 × 150 pixels" <<<"$got" && grep -qx "frame|Lumivane|" <<<"$got" ||
  fail "windows seen through AT-SPI:"$'\n'"$got"

echo "== a value set through AT-SPI renders"
probe set Brightness 40 || fail "the probe could not set Brightness"
expect_picture --brightness 40

echo "== keys on the activated panel, from Red Tint on"
timeout 5 xdotool windowactivate --sync "$PANEL" >/dev/null 2>&1
sleep 0.3
xdotool key --delay 50 Right Right Right Right Left
xdotool key --delay 50 Tab Tab Tab Tab End # Contrast to its maximum
sleep 0.3
expect_picture --red 3 --brightness 40 --contrast 1024
# For a look at the focus mark on Contrast.
import -window "$PANEL" "$ARTEFACTS/panel-focus-on-contrast.png" 2>/dev/null

echo "== the wheel over Green Tint: away twice, towards once"
read -r px py < <(xwininfo -id "$PANEL" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
panel_h=$(xwininfo -id "$PANEL" | awk '/Height:/{print $2}')
menu_h=$((panel_h - 148))
xdotool mousemove $((px + 120)) $((py + menu_h + 16 + 8))
sleep 0.3
xdotool click 4
sleep 0.1
xdotool click 4
sleep 0.1
xdotool click 5
sleep 0.3
expect_picture --red 3 --green 1 --brightness 40 --contrast 1024
expect_sliders "Red Tint|3|-255|255
Green Tint|1|-255|255
Blue Tint|0|-255|255
Brightness|40|-255|255
Contrast|1024|-1024|1024
Intensity|0|-2048|2048
SmoothFX|0|-128|5"

echo "== the tooltip over Brightness follows the wheel"
xdotool mousemove $((px + 100)) $((py + menu_h + 48 + 8))
sleep 0.2
xdotool mousemove $((px + 101)) $((py + menu_h + 48 + 8))
probe tooltip "Brightness: +40" || fail "no tooltip for Brightness at +40"
xdotool click 4
probe tooltip "Brightness: +41" || fail "the tooltip did not follow the wheel"
expect_picture --red 3 --green 1 --brightness 41 --contrast 1024

kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
if [ "$failures" -gt 0 ]; then
  echo "FAILED: $failures check(s); screenshots in $ARTEFACTS"
  exit 1
fi
echo "all keyboard and screen-reader checks passed"
