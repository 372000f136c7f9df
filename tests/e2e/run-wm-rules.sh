#!/usr/bin/env bash
# The window manager's own rules, on a private 800 x 600 X display with
# openbox: a screen-sized picture must not hide the knob panel, very wide and
# very tall pictures stand at (0, 0), a picture beyond the window system's
# largest window gets the largest window, the knob panel offers close only;
# and in a Wayland session (weston, headless, with XWayland) the program's
# windows are X windows, placed as on X11.
#
# Usage: run-wm-rules.sh LUMIVANE ARTEFACT_DIR [CASE...]
set -uo pipefail

LUMIVANE=$(realpath "$1")
ARTEFACTS=$(realpath -m "$2")
shift 2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=gui-env.sh
. "$here/gui-env.sh"
require_tools Xvfb openbox xdotool xprop xwininfo import compare python3
# shellcheck source=app-driver.sh
. "$here/app-driver.sh"
rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"
gui_env_start 800x600x24 || exit 1
APP_PID=
WESTON_PID=
trap 'stop_app; weston_stop; gui_env_stop' EXIT
WORK="$GUI_ENV_DIR/work"
mkdir -p "$WORK"
cd "$WORK" || exit 1

# ---------------------------------------------------------------- helpers

role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }

# wait_window ROLE [SECONDS]: the id of the program's visible window with
# that role, once it is mapped.
wait_window() {
  local i w
  for i in $(seq $((${2:-15} * 10))); do
    for w in $(timeout 5 xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      [ "$(role_of "$w")" = "$1" ] && { echo "$w"; return 0; }
    done
    app_running || break
    sleep 0.1
  done
  fail "no visible '$1' window" >&2
  return 1
}

# expect_geometry WINDOW "X Y W H": holds within a few seconds, and still
# holds a moment later (a window manager that moves the window late would
# show here).
expect_geometry() {
  local i g
  for i in $(seq 50); do
    g=$(geometry "$1")
    [ "$g" = "$2" ] && break
    sleep 0.1
  done
  sleep 0.5
  g=$(geometry "$1")
  [ "$g" = "$2" ] || fail "window geometry is '$g', expected '$2'"
}

activate() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1; sleep 0.3; }

picture() { python3 "$here/make-picture.py" "$WORK/$1" "$2" "$3" 7; }

# on_top WINDOW: the window's client area as seen on the screen is the
# window's own content, so nothing covers any part of it.
on_top() {
  local x y w h
  read -r x y w h <<<"$(geometry "$1")"
  import -window "$1" "$WORK/own.png" 2>/dev/null || return 1
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$WORK/seen.png" 2>/dev/null || return 1
  [ "$(compare -metric AE "$WORK/own.png" "$WORK/seen.png" null: 2>&1)" = 0 ]
}

# stacked_above A B: A's frame stands above B's in the window manager's
# stacking order (bottom to top).
stacked_above() {
  local list a b ia=-1 ib=-1 i=0 id
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  a=$(printf '%d' "$1")
  b=$(printf '%d' "$2")
  for id in $list; do
    [ "$(printf '%d' "$id")" -eq "$a" ] && ia=$i
    [ "$(printf '%d' "$id")" -eq "$b" ] && ib=$i
    i=$((i + 1))
  done
  [ "$ia" -ge 0 ] && [ "$ib" -ge 0 ] && [ "$ia" -gt "$ib" ]
}

# ---------------------------------------------------------------- cases

# A picture exactly the size of the screen is a full-screen window to the
# window manager, which stacks such a window above every other one, even
# above windows that ask to stay on top. The knob panel stays above it,
# whichever of the two is active.
case_screen_sized_picture_keeps_panel_visible() {
  picture screen.bmp 800 600
  start_app screen.bmp
  local pic panel
  pic=$(wait_window picture) || return 1
  panel=$(wait_window knobs) || return 1
  expect_geometry "$pic" "0 0 800 600" || return 1
  local owner
  owner=$(xprop -id "$panel" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
  [ -n "$owner" ] && [ "$((owner))" -eq "$((pic))" ] ||
    fail "the knob panel is transient for '$owner', not for the picture window $pic" || return 1
  local who
  for who in "$pic" "$panel" "$pic"; do
    activate "$who"
    stacked_above "$panel" "$pic" || fail "the picture window is stacked above the knob panel" || return 1
    on_top "$panel" || fail "the knob panel is covered" || return 1
  done
}

# Window managers move a window much larger than the screen when they map
# it; the picture window stands at (0, 0) all the same.
case_very_large_pictures_stand_at_origin() {
  local size w h pic
  for size in 16000x10 20000x10 10x20000; do
    w=${size%x*}
    h=${size#*x}
    picture "big.bmp" "$w" "$h"
    start_app big.bmp
    pic=$(wait_window picture) || return 1
    expect_geometry "$pic" "0 0 $w $h" || { fail "for $size"; return 1; }
    stop_app
  done
}

# Beyond the largest window X11 allows (32767 a side), the window takes the
# largest size at (0, 0) and shows the picture's top-left part; the knob
# panel works on the whole picture.
case_picture_beyond_window_limit() {
  picture wide.bmp 40000 10
  start_app wide.bmp
  local pic panel
  pic=$(wait_window picture) || return 1
  panel=$(wait_window knobs) || return 1
  expect_geometry "$pic" "0 0 32767 10" || return 1
  # What is on screen is the picture's own top-left corner: the fixture's
  # pixels depend on their place only, so a narrower one is that corner.
  picture corner.bmp 800 10
  import -window root -crop 800x10+0+0 +repage "$WORK/seen.png" || return 1
  [ "$(compare -metric AE "$WORK/seen.png" "$WORK/corner.bmp" null: 2>&1)" = 0 ] ||
    fail "the window does not show the picture's top-left part" || return 1
  app_running || fail "the program ended" || return 1
}

# The knob panel has a fixed size: it asks for a frame with a close button
# only, and the window manager offers closing and moving, never maximising
# or resizing.
case_panel_frame_offers_close_only() {
  picture small.bmp 64 48
  start_app small.bmp
  local panel actions motif functions decorations
  panel=$(wait_window knobs) || return 1
  sleep 0.3
  motif=$(xprop -id "$panel" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  read -r _ functions decorations _ <<<"$motif"
  # Functions: close (32) and move (4) only. Decorations: no resize
  # handles (4), minimise (32) or maximise (64) buttons.
  [ $((functions)) -eq 36 ] || fail "the panel asks for functions $functions" || return 1
  [ $((decorations & 100)) -eq 0 ] || fail "the panel asks for decorations $decorations" || return 1
  actions=$(xprop -id "$panel" _NET_WM_ALLOWED_ACTIONS)
  echo "$actions" | grep -q '_NET_WM_ACTION_CLOSE' || fail "no close: $actions" || return 1
  local not
  for not in MAXIMIZE_HORZ MAXIMIZE_VERT FULLSCREEN RESIZE; do
    echo "$actions" | grep -q "_NET_WM_ACTION_$not" && { fail "the panel offers $not: $actions"; return 1; }
  done
  return 0
}

# In a Wayland session with an X display at hand (XWayland), the program
# runs through X11 so that it can place its windows and keep the panel on
# top: its windows are X windows. (Where weston shows them on its output
# cannot be read from X: its window manager keeps every frame at the X
# root's origin.)
weston_stop() {
  if [ -n "$WESTON_PID" ]; then
    kill "$WESTON_PID" 2>/dev/null
    local i
    for i in $(seq 50); do kill -0 "$WESTON_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null
  fi
  WESTON_PID=
}

case_wayland_session_runs_through_xwayland() {
  case_has_tools weston Xwayland || return "$CASE_END"
  local xdg="$WORK/wl" log i xdisplay=
  mkdir -m 700 -p "$xdg"
  log="$xdg/weston.log"
  XDG_RUNTIME_DIR=$xdg weston --backend=headless-backend.so --xwayland --socket=wl-test \
    --width=1024 --height=768 >"$log" 2>&1 &
  WESTON_PID=$!
  for i in $(seq 300); do
    xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n1)
    [ -n "$xdisplay" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$xdisplay" ] || { cat "$log"; fail "weston did not offer an X display"; return 1; }
  picture small.bmp 64 48
  (
    export XDG_RUNTIME_DIR=$xdg WAYLAND_DISPLAY=wl-test DISPLAY=$xdisplay XDG_SESSION_TYPE=wayland
    unset QT_QPA_PLATFORM
    trap stop_app EXIT
    start_app small.bmp
    # XWayland starts with its first client, which may take a while here.
    pic=$(wait_window picture 60) || { cat "$WORK/app.log"; exit 1; }
    read -r _ _ w h <<<"$(geometry "$pic")"
    [ "$w $h" = "64 48" ] || { fail "the picture window is ${w}x${h}"; exit 1; }
    wait_window knobs 30 >/dev/null || exit 1
  ) || { weston_stop; return 1; }
  weston_stop
}

# ---------------------------------------------------------------- runner

run_cases "window manager" "$@"
