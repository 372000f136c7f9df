#!/usr/bin/env bash
# End-to-end tests: runs the real program on a private X display with a
# window manager and drives it with the pointer and the keyboard, as a user
# would. Each case starts the program afresh; a failing case leaves a
# screenshot of the whole screen in the artefact folder.
#
# Usage: run-e2e.sh LUMIVANE LUMIVANE_RENDER ARTEFACT_DIR [CASE...]
set -uo pipefail

LUMIVANE=$(realpath "$1")
RENDER=$(realpath "$2")
ARTEFACTS=$(realpath -m "$3")
shift 3
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=gui-env.sh
. "$here/gui-env.sh"
require_tools Xvfb openbox xdotool xprop xwininfo wmctrl import convert compare identify python3 exiftool
# shellcheck source=app-driver.sh
. "$here/app-driver.sh"
rm -rf "$ARTEFACTS"
mkdir -p "$ARTEFACTS"
# openbox keeps Alt+Space for its own window menu unless told otherwise.
OPENBOX_RC=$(mktemp "${TMPDIR:-/tmp}/lumivane-openbox.XXXXXX.xml")
openbox_config "$OPENBOX_RC"
export GUI_ENV_OPENBOX_CONFIG=$OPENBOX_RC
gui_env_start 1600x1200x24 || exit 1
rm -f "$OPENBOX_RC"
APP_PID=
trap 'stop_app; pulse_stop; gui_env_stop' EXIT
WORK="$GUI_ENV_DIR/work"
mkdir -p "$WORK"
cd "$WORK" || exit 1

# ---------------------------------------------------------------- helpers

# start_app_as_nobody ARG...: start_app as the unprivileged user; setpriv
# execs the program, so APP_PID is the program's own.
start_app_as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$LUMIVANE" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
}

# wait_exit [SECONDS]: waits for the program to end; fails unless it ended
# by itself with status 0.
wait_exit() {
  local i rc
  for i in $(seq $((${1:-10} * 10))); do app_running || break; sleep 0.1; done
  app_running && { fail "the program did not end"; return 1; }
  wait "$APP_PID"
  rc=$?
  APP_PID=
  [ "$rc" -eq 0 ] || { fail "the program ended with status $rc"; cat "$WORK/app.log"; return 1; }
}

role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }

# visible_windows ROLE: the program's mapped windows with that role.
visible_windows() {
  local w
  for w in $(timeout 5 xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    [ "$(role_of "$w")" = "$1" ] && echo "$w"
  done
}

# wait_window ROLE [SECONDS]: prints the id of the program's visible window
# with that role once it is mapped.
wait_window() {
  local i w
  for i in $(seq $((${2:-10} * 10))); do
    w=$(visible_windows "$1" | head -n1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    app_running || break
    sleep 0.1
  done
  fail "no visible '$1' window" >&2
  return 1
}

# wait_gone ROLE [SECONDS]
wait_gone() {
  local i
  for i in $(seq $((${2:-10} * 10))); do
    [ -z "$(visible_windows "$1")" ] && return 0
    sleep 0.1
  done
  fail "the '$1' window is still shown"
}

expect_geometry() { # WINDOW "X Y W H"
  local i g
  for i in $(seq 30); do
    g=$(geometry "$1")
    [ "$g" = "$2" ] && return 0
    sleep 0.1
  done
  fail "window geometry is '$g', expected '$2'"
}

pointer_click() { # X Y [BUTTON]
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click "${3:-1}"
  sleep 0.15
}

activate() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1; sleep 0.2; }

# The knob panel's client origin, and its menu bar's height.
panel_layout() {
  local g
  g=$(geometry "$PANEL")
  read -r PX PY _ PH <<<"$g"
  MENU_H=$((PH - 148))
}

# Centres of the menu bar's captions: File, Help, About, Min. The pointer
# is moved off the bar first, so that no caption is drawn highlighted, and
# a window just back on the screen gets a moment to paint.
menu_items() {
  local i xs
  xdotool mousemove $((PX + 285)) $((PY + MENU_H + 110))
  for i in $(seq 20); do
    sleep 0.1
    import -window "$PANEL" "$WORK/panel.png" 2>/dev/null || continue
    xs=$(convert "$WORK/panel.png" -crop "295x${MENU_H}+0+0" -colorspace gray txt:- |
      python3 "$here/menubar-items.py")
    [ "$(wc -w <<<"$xs")" -eq 4 ] && break
  done
  echo "$xs"
}

# menu_bar N: clicks the Nth caption of the menu bar (0 File .. 3 Min).
menu_bar() {
  local xs
  read -r -a xs <<<"$(menu_items)"
  [ "${#xs[@]}" -eq 4 ] || { fail "menu bar captions not found (${xs[*]:-none})"; return 1; }
  pointer_click $((PX + xs[$1])) $((PY + MENU_H / 2))
}

# wait_menu: waits until one of the program's menus is on screen, so that
# keys reach it. Every other window of the program has a role; menus have
# none (and Qt does not always mark their window type).
wait_menu() {
  local i w
  for i in $(seq 50); do
    for w in $(timeout 5 xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      [ -z "$(role_of "$w")" ] && return 0
    done
    sleep 0.1
  done
  fail "no menu came up"
}

# choose N: moves down N items in the open menu and takes that one.
choose() {
  sleep 0.2
  local i
  for i in $(seq "$1"); do xdotool key Down; sleep 0.05; done
  xdotool key Return
  sleep 0.3
}

# file_menu N: chooses the Nth item of the File menu (1 Open, 2 Save,
# 3 SaveAs, 4 Be Silent, 5 Make Noise, 6 Exit; separators are skipped).
file_menu() {
  menu_bar 0 || return 1
  wait_menu || return 1
  choose "$1"
}

# popup_menu N: right-clicks the picture and chooses the Nth item
# (1 Help, 2 About, 3 Be Silent, 4 Make Noise, 5 Clipping Warning,
# 6 Histogram).
popup_menu() {
  local x y _
  read -r x y _ <<<"$(geometry "$PICTURE")"
  pointer_click $((x + 20)) $((y + 20)) 3
  wait_menu || return 1
  choose "$1"
}

slider_y() { echo $((PY + MENU_H + 16 * $1 + 8)); }

# slider_right I N: N clicks on the right arrow of slider I (0 = Red Tint).
slider_right() { local k; for k in $(seq "$2"); do pointer_click $((PX + 225)) "$(slider_y "$1")"; done; }
slider_left() { local k; for k in $(seq "$2"); do pointer_click $((PX + 8)) "$(slider_y "$1")"; done; }
# slider_trough_right I N: N clicks in the trough right of the thumb.
slider_trough_right() { local k; for k in $(seq "$2"); do pointer_click $((PX + 205)) "$(slider_y "$1")"; done; }

reset_button() { pointer_click $((PX + 72)) $((PY + MENU_H + 132)); }
memory_button() { pointer_click $((PX + 212)) $((PY + MENU_H + 132)); }

# Starts the program on a picture and waits for both windows.
start_on() {
  start_app "$@"
  PICTURE=$(wait_window picture) || return 1
  PANEL=$(wait_window knobs) || return 1
  panel_layout
}

# type_into_dialog ROLE TEXT: waits for the dialog, replaces its file
# field's text and confirms.
type_into_dialog() {
  local d
  d=$(wait_window "$1") || return 1
  activate "$d"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  sleep 0.3
  xdotool key Return
}

cancel_dialog() {
  local d
  d=$(wait_window "$1") || return 1
  activate "$d"
  sleep 0.5
  xdotool key Escape
}

# same_file A B: A's bytes equal B's, allowing the program a moment to
# finish writing A.
same_file() {
  local i
  for i in $(seq 30); do cmp -s "$1" "$2" && return 0; sleep 0.1; done
  fail "$(basename "$1") differs from $(basename "$2")"
}

render() { "$RENDER" adjust "$@" || fail "lumivane-render failed"; }

# window_menu N: opens the picture window's window menu with Alt+Space and
# chooses its Nth entry (1 Help, 2 About, 3 Be Silent, 4 Make Noise,
# 5 Clipping Warning, 6 Histogram, 7 Move, 8 Minimize, 9 Close; disabled
# ones are skipped).
window_menu() {
  activate "$PICTURE"
  xdotool key alt+space
  wait_menu || return 1
  choose "$1"
}

# client_click WINDOW X Y: clicks a point of a window's client area.
client_click() {
  local x y _
  read -r x y _ <<<"$(geometry "$1")"
  pointer_click $((x + $2)) $((y + $3))
}

# frame_place WINDOW: "X Y WIDTH HEIGHT" of the window with its frame.
frame_place() {
  local x y w h l r t b
  read -r x y w h <<<"$(geometry "$1")"
  read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //' | xargs printf '%d\n'; }

# snap WINDOW NAME: keeps a picture of the screen around the window.
snap() {
  local x y w h
  read -r x y w h <<<"$(frame_place "$1")"
  import -window root -crop "$((w + 8))x$((h + 8))+$((x > 4 ? x - 4 : 0))+$((y > 4 ? y - 4 : 0))" \
    +repage "$ARTEFACTS/$2.png"
}

# A private sound server whose output is recorded, for the cases that
# listen to the program.
PULSE_PID=
pulse_start() {
  local sock="$GUI_ENV_DIR/pulse.sock" i
  env -u DISPLAY pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit -n \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$sock" \
    --load="module-null-sink sink_name=test_sink rate=44100" \
    --log-target=file:"$GUI_ENV_DIR/pulse.log" >/dev/null 2>&1 &
  PULSE_PID=$!
  for i in $(seq 100); do PULSE_SERVER="unix:$sock" pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  PULSE_SERVER="unix:$sock" pactl set-default-sink test_sink >/dev/null 2>&1 ||
    { fail "the sound server did not start"; return 1; }
  PULSE="unix:$sock"
}
pulse_stop() {
  [ -n "${REC_PID:-}" ] && { kill -INT "$REC_PID" 2>/dev/null; wait "$REC_PID" 2>/dev/null; }
  REC_PID=
  [ -n "$PULSE_PID" ] && { kill "$PULSE_PID" 2>/dev/null; wait "$PULSE_PID" 2>/dev/null; }
  PULSE_PID=
}
rec_start() {
  PULSE_SERVER=$PULSE sh -c 'exec parec --latency-msec=20 -d test_sink.monitor --format=s16le --rate=44100 --channels=1 >"$0"' "$1" &
  REC_PID=$!
  sleep 1.5
}
rec_stop() { sleep 1; kill -INT "$REC_PID"; wait "$REC_PID" 2>/dev/null; REC_PID=; }
# Seconds of sound in a recording, silence at both ends trimmed.
rec_seconds() {
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$1" "$1.t.wav" silence 1 0.002 1% reverse silence 1 0.002 1% reverse &&
    soxi -D "$1.t.wav"
}

python3 "$here/make-picture.py" "$WORK/pic-master.bmp" 200 150 1
python3 "$here/make-picture.py" "$WORK/other.bmp" 120 90 2
cp "$WORK/other.bmp" "$WORK/other-master.bmp"
fresh_picture() { cp "$WORK/pic-master.bmp" "$WORK/pic.bmp"; }

# ---------------------------------------------------------------- cases

case_start_with_picture() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  expect_geometry "$PICTURE" "0 0 200 150" || return 1
  xprop -id "$PANEL" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "knob panel is not kept on top" || return 1
  file_menu 6 || return 1 # Exit
  wait_exit
}

case_drag_moves_picture() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  expect_geometry "$PICTURE" "0 0 200 150" || return 1
  xdotool mousemove 50 50
  sleep 0.2
  xdotool mousedown 1 sleep 0.1 mousemove 100 80 sleep 0.1 mousemove 180 140 sleep 0.1 \
    mousemove 250 200 sleep 0.2 mouseup 1
  sleep 0.3
  expect_geometry "$PICTURE" "200 150 200 150" || return 1
  file_menu 6 || return 1
  wait_exit
}

# drag_picture X0 Y0 X1 Y1: drags the picture by the point under (X0, Y0)
# to (X1, Y1), in steps the window manager follows.
drag_picture() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1 sleep 0.1 \
    mousemove $((($1 * 3 + $3) / 4)) $((($2 * 3 + $4) / 4)) sleep 0.1 \
    mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 \
    mousemove "$3" "$4" sleep 0.2 mouseup 1
  sleep 0.3
}

# screen_shows BMP [X Y]: the screen shows the picture in BMP pixel for
# pixel, its top-left corner at (X, Y) (default the screen's corner).
# It looks again for up to 10 s: the program under a sanitizer, beside other
# tests, may take longer than the pause after a key to paint.
screen_shows() {
  local w h diff until=$((SECONDS + 10))
  read -r w h <<<"$(identify -format '%w %h' "$1")"
  convert "$1" "$WORK/expected-screen.png"
  while :; do
    import -window root -crop "${w}x${h}+${2:-0}+${3:-0}" +repage "$WORK/screen.png"
    diff=$(compare -metric AE "$WORK/screen.png" "$WORK/expected-screen.png" null: 2>&1)
    [ "$diff" = 0 ] && return 0
    [ "$SECONDS" -lt "$until" ] || break
    sleep 0.2
  done
  fail "$diff pixels on screen differ from $(basename "$1")"
}

# A part of the picture dragged off the screen, a knob moved, the part
# dragged back: it shows the picture as the knobs now render it, off each
# edge in turn.
case_dragged_back_parts_show_the_current_picture() {
  python3 "$here/make-picture.py" "$WORK/wide.bmp" 400 300 3
  start_on "$WORK/wide.bmp" || return 1
  expect_geometry "$PICTURE" "0 0 400 300" || return 1
  local brightness=0 edge off back
  for edge in left top right bottom; do
    case $edge in
      left) off="300 150 100 150 -200 0"; back="100 150 300 150" ;;
      top) off="200 200 200 50 0 -150"; back="200 50 200 200" ;;
      right) off="50 150 1450 150 1400 0"; back="1500 150 100 150" ;;
      bottom) off="200 50 200 1100 0 1050"; back="200 1150 200 100" ;;
    esac
    set -- $off
    drag_picture "$1" "$2" "$3" "$4"
    expect_geometry "$PICTURE" "$5 $6 400 300" || return 1
    slider_right 3 2 # Brightness up by 2
    brightness=$((brightness + 2))
    sleep 0.3
    set -- $back
    drag_picture "$1" "$2" "$3" "$4"
    expect_geometry "$PICTURE" "0 0 400 300" || return 1
    sleep 0.3
    render --brightness "$brightness" "$WORK/wide.bmp" "$WORK/wide-$brightness.bmp" || return 1
    screen_shows "$WORK/wide-$brightness.bmp" || { fail "after dragging off the $edge edge"; return 1; }
  done
  file_menu 6 || return 1
  wait_exit
}

# At a device pixel ratio of 2 or 1.5 the picture is still at actual size:
# one picture pixel on one screen pixel, the window (in screen pixels) the
# picture's size, or a pixel more where no logical size gives it exactly
# (an odd size at 2); placed at (0, 0), dragged and closed through its
# window menu as at ratio 1.
case_actual_size_at_every_scale_factor() {
  python3 "$here/make-picture.py" "$WORK/even.bmp" 600 300 4
  python3 "$here/make-picture.py" "$WORK/odd.bmp" 401 301 5
  local factor pic w h x y gw gh
  for factor in 2 1.5; do
    for pic in even odd; do
      read -r w h <<<"$(identify -format '%w %h' "$WORK/$pic.bmp")"
      QT_SCALE_FACTOR=$factor start_on "$WORK/$pic.bmp" || return 1
      sleep 0.5
      read -r x y gw gh <<<"$(geometry "$PICTURE")"
      [ "$x $y" = "0 0" ] || fail "at $factor the picture window stands at $x,$y" || return 1
      if [ "$pic" = even ]; then
        [ "$gw $gh" = "$w $h" ] || fail "at $factor the window is ${gw}x$gh for a ${w}x$h picture" || return 1
      else
        [ $((gw - w)) -ge 0 ] && [ $((gw - w)) -le 1 ] && [ $((gh - h)) -ge 0 ] && [ $((gh - h)) -le 1 ] ||
          fail "at $factor the window is ${gw}x$gh for a ${w}x$h picture" || return 1
      fi
      screen_shows "$WORK/$pic.bmp" || { fail "at scale factor $factor ($pic)"; return 1; }
      drag_picture 100 100 300 200
      expect_geometry "$PICTURE" "200 100 $gw $gh" || return 1
      screen_shows "$WORK/$pic.bmp" 200 100 || { fail "dragged, at scale factor $factor ($pic)"; return 1; }
      window_menu 9 || return 1 # Close
      wait_exit || return 1
    done
  done
}

case_sliders_render_and_memory_restores() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  slider_right 0 5        # Red Tint 5
  slider_trough_right 1 2 # Green Tint 2
  slider_left 3 3         # Brightness -3
  slider_right 4 4        # Contrast 4
  file_menu 2 || return 1             # Save
  render --red 5 --green 2 --brightness -3 --contrast 4 "$WORK/pic-master.bmp" "$WORK/expected.bmp" || return 1
  same_file "$WORK/pic.bmp" "$WORK/expected.bmp" || return 1

  memory_button # the knobs go to the bank's zeros
  file_menu 2 || return 1
  render "$WORK/pic-master.bmp" "$WORK/zero.bmp" || return 1
  same_file "$WORK/pic.bmp" "$WORK/zero.bmp" || return 1

  memory_button # and come back
  file_menu 2 || return 1
  same_file "$WORK/pic.bmp" "$WORK/expected.bmp" || return 1

  reset_button
  file_menu 2 || return 1
  same_file "$WORK/pic.bmp" "$WORK/zero.bmp" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_open_through_the_dialog() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  slider_right 0 6 # Red Tint 6
  file_menu 1 || return 1 # Open
  type_into_dialog open-dialog "$WORK/other.bmp" || return 1
  PICTURE=$(wait_window picture) || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  # The new picture is shown with the knobs where they stand: Save writes
  # what the screen shows.
  file_menu 2 || return 1
  render --red 6 "$WORK/other-master.bmp" "$WORK/other-red6.bmp" || return 1
  same_file "$WORK/other.bmp" "$WORK/other-red6.bmp" || return 1
  # Cancelled now, the picture and the knobs stay.
  file_menu 1 || return 1
  cancel_dialog open-dialog || return 1
  sleep 0.5
  app_running || fail "the program ended" || return 1
  PICTURE=$(wait_window picture) || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  slider_right 0 1 # Red Tint 7
  file_menu 2 || return 1
  render --red 7 "$WORK/other-master.bmp" "$WORK/other-red7.bmp" || return 1
  same_file "$WORK/other.bmp" "$WORK/other-red7.bmp" || return 1
  cp "$WORK/other-master.bmp" "$WORK/other.bmp"
  file_menu 6 || return 1
  wait_exit
}

case_open_cancelled_after_command_line_keeps_the_picture() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  file_menu 1 || return 1
  cancel_dialog open-dialog || return 1
  sleep 0.5
  app_running || fail "the program ended" || return 1
  [ -n "$(visible_windows picture)" ] || fail "the picture window is gone" || return 1
  [ -n "$(visible_windows knobs)" ] || fail "the knob panel is gone" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_no_argument_cancel_ends() {
  start_app
  cancel_dialog open-dialog || return 1
  wait_exit || return 1
  # Qt's audio backend reports the missing sound server itself; anything
  # else the program printed is a fault.
  grep -v '^PulseAudioService: pa_context_connect() failed$' "$WORK/app.log" | grep -q . &&
    { fail "unexpected output:"; cat "$WORK/app.log"; return 1; }
  return 0
}

case_no_argument_pick_loads() {
  start_app
  type_into_dialog open-dialog "$WORK/other.bmp" || return 1
  PICTURE=$(wait_window picture) || return 1
  PANEL=$(wait_window knobs) || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  wmctrl -i -c "$PANEL"
  wait_exit
}

case_save_as_adds_extension() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  slider_right 2 7 # Blue Tint 7
  file_menu 3 || return 1      # SaveAs
  type_into_dialog save-dialog "saved-as" || return 1
  render --blue 7 "$WORK/pic-master.bmp" "$WORK/blue7.bmp" || return 1
  same_file "$WORK/saved-as.bmp" "$WORK/blue7.bmp" || return 1
  same_file "$WORK/pic.bmp" "$WORK/pic-master.bmp" || return 1
  # A following Save goes to the new name.
  slider_left 2 2 # Blue Tint 5
  file_menu 2 || return 1
  render --blue 5 "$WORK/pic-master.bmp" "$WORK/blue5.bmp" || return 1
  same_file "$WORK/saved-as.bmp" "$WORK/blue5.bmp" || return 1
  same_file "$WORK/pic.bmp" "$WORK/pic-master.bmp" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_be_silent_and_help() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  file_menu 4 || return 1  # Be Silent
  popup_menu 1 || return 1 # Help
  local help about
  help=$(wait_window help) || return 1
  popup_menu 2 || return 1 # About
  about=$(wait_window about) || return 1
  # Closing them from their frames only hides them.
  wmctrl -i -c "$about"
  wmctrl -i -c "$help"
  wait_gone about || return 1
  wait_gone help || return 1
  app_running || fail "the program ended" || return 1
  file_menu 5 || return 1  # Make Noise
  app_running || fail "the program ended" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_min_minimises_every_window() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  menu_bar 3 || return 1 # Min
  local i w
  for w in "$PICTURE" "$PANEL"; do
    for i in $(seq 30); do
      xprop -id "$w" WM_STATE 2>/dev/null | grep -q Iconic && break
      sleep 0.1
    done
    xprop -id "$w" WM_STATE | grep -q Iconic || fail "window $(role_of "$w") is not minimised" || return 1
  done
  # Bringing back the panel brings back the picture too.
  timeout 5 xdotool windowactivate "$PANEL" >/dev/null 2>&1
  for w in "$PANEL" "$PICTURE"; do
    for i in $(seq 30); do
      xprop -id "$w" WM_STATE 2>/dev/null | grep -q Normal && break
      sleep 0.1
    done
    xprop -id "$w" WM_STATE | grep -q Normal || fail "window $(role_of "$w") did not come back" || return 1
  done
  expect_geometry "$PICTURE" "0 0 200 150" || return 1
  file_menu 6 || return 1
  wait_exit
}

# After Min and the windows' return, a picture opened later shows normally.
case_open_after_min_shows_the_picture() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  menu_bar 3 || return 1 # Min
  local i
  for i in $(seq 30); do
    xprop -id "$PICTURE" WM_STATE 2>/dev/null | grep -q Iconic && break
    sleep 0.1
  done
  timeout 5 xdotool windowactivate "$PANEL" >/dev/null 2>&1
  sleep 0.5
  file_menu 1 || return 1
  type_into_dialog open-dialog "$WORK/other.bmp" || return 1
  PICTURE=$(wait_window picture) || return 1
  for i in $(seq 30); do
    xprop -id "$PICTURE" WM_STATE 2>/dev/null | grep -q Normal && break
    sleep 0.1
  done
  xprop -id "$PICTURE" WM_STATE | grep -q Normal || fail "the picture window stays minimised" || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  file_menu 6 || return 1
  wait_exit
}

# The keys reach Red Tint from the start, and Ctrl+S saves; Ctrl+Q ends.
case_keys_reach_the_knobs_at_start() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  sleep 0.5
  xdotool key Right Right Right
  sleep 0.3
  xdotool key ctrl+s
  render --red 3 "$WORK/pic-master.bmp" "$WORK/red3.bmp" || return 1
  same_file "$WORK/pic.bmp" "$WORK/red3.bmp" || return 1
  xdotool key ctrl+q
  wait_exit
}

case_closing_the_panel_ends() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  wmctrl -i -c "$PANEL"
  wait_exit
}

case_closing_the_picture_window_ends() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  wmctrl -i -c "$PICTURE"
  wait_exit
}

case_bad_file_name_shows_error() {
  start_app "$WORK/no-such-picture.bmp"
  local box
  box=$(wait_window error) || return 1
  [ "$(xprop -id "$box" WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')" = Lumivane ] ||
    fail "the error box is not titled Lumivane" || return 1
  import -window root "$ARTEFACTS/error-box.png"
  activate "$box"
  xdotool key Return
  wait_gone error || return 1
  # The open dialog asks for another picture: no dead end.
  type_into_dialog open-dialog "$WORK/other.bmp" || return 1
  PICTURE=$(wait_window picture) || return 1
  PANEL=$(wait_window knobs) || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  wmctrl -i -c "$PICTURE"
  wait_exit
}

# expect_error_box NAME: waits for the program's error box, keeps a picture
# of it as NAME and dismisses it.
expect_error_box() {
  local box
  box=$(wait_window error 20) || return 1
  [ "$(xprop -id "$box" WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')" = Lumivane ] ||
    fail "the error box is not titled Lumivane" || return 1
  sleep 0.3
  import -window root "$ARTEFACTS/$1.png" 2>/dev/null
  activate "$box"
  xdotool key Return
  wait_gone error
}

# fault_after_start NAME: the start-up load failed; after the error box the
# open dialog asks for another picture, and its cancel ends the program.
fault_after_start() {
  expect_error_box "fault-$1" || return 1
  cancel_dialog open-dialog || return 1
  wait_exit 20
}

case_faulty_files_are_reported() {
  local dir="$WORK/faults" name
  rm -rf "$dir"
  mkdir -p "$dir/folder.bmp"
  convert "$WORK/pic-master.bmp" "png:$dir/not-a-bitmap.bmp" || fail "convert failed" || return 1
  [ "$(head -c 4 "$dir/not-a-bitmap.bmp" | tail -c 3)" = PNG ] || fail "no PNG made" || return 1
  head -c 2000 "$WORK/pic-master.bmp" >"$dir/truncated.bmp" # headers whole, pixels cut short
  : >"$dir/empty.bmp"

  for name in missing.bmp folder.bmp not-a-bitmap.bmp truncated.bmp empty.bmp; do
    echo "   start on $name"
    start_app "$dir/$name"
    fault_after_start "${name%.bmp}" || return 1
  done

  # Permission bits do not stop root: the unreadable file is tried by an
  # unprivileged user, in a folder and a home of its own.
  local own
  own=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-nobody.XXXXXX")
  chmod 755 "$own"
  mkdir -p "$own/home" "$own/xdg"
  chmod 700 "$own/xdg"
  cp "$WORK/pic-master.bmp" "$own/locked.bmp"
  chown -R nobody:nogroup "$own/home" "$own/xdg" "$own/locked.bmp"
  chmod 000 "$own/locked.bmp"
  if [ "$(id -u)" -eq 0 ] && setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$LUMIVANE"; then
    echo "   start on locked.bmp as nobody"
    HOME="$own/home" XDG_CONFIG_HOME="$own/home/.config" XDG_CACHE_HOME="$own/home/.cache" \
      XDG_RUNTIME_DIR="$own/xdg" start_app_as_nobody "$own/locked.bmp"
    fault_after_start locked || { rm -rf "$own"; return 1; }
  else
    echo "   SKIPPED: the unreadable file (needs root and a program that nobody can run)"
  fi
  rm -rf "$own"

  start_on "$WORK/pic.bmp" || return 1
  # A faulty file chosen in the open dialog is reported the same way, and
  # the dialog asks again; a good one then loads.
  echo "   open not-a-bitmap.bmp"
  file_menu 1 || return 1
  type_into_dialog open-dialog "$dir/not-a-bitmap.bmp" || return 1
  expect_error_box fault-open-not-a-bitmap || return 1
  [ -n "$(visible_windows knobs)" ] || fail "the knob panel is gone" || return 1
  echo "   then other.bmp"
  type_into_dialog open-dialog "$WORK/other.bmp" || return 1
  PICTURE=$(wait_window picture 20) || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  # A failed load after a good one keeps the window's size and place.
  echo "   open truncated.bmp"
  file_menu 1 || return 1
  type_into_dialog open-dialog "$dir/truncated.bmp" || return 1
  expect_error_box fault-open-truncated || return 1
  cancel_dialog open-dialog || return 1
  PICTURE=$(wait_window picture) || return 1
  expect_geometry "$PICTURE" "0 0 120 90" || return 1
  [ -n "$(visible_windows knobs)" ] || fail "the knob panel is gone" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_window_menu_help_and_about() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  activate "$PICTURE"
  xdotool key alt+space
  wait_menu || return 1
  sleep 0.3
  import -window root -crop 400x320+0+0 +repage "$ARTEFACTS/window-menu.png"
  choose 1 # Help
  local help about
  help=$(wait_window help) || return 1
  window_menu 2 || return 1 # About
  about=$(wait_window about) || return 1
  wmctrl -i -c "$about"
  wmctrl -i -c "$help"
  wait_gone about || return 1
  wait_gone help || return 1
  # The window's own Close is the main window's close: the program ends.
  window_menu 9 || return 1
  wait_exit
}

case_help_page() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  menu_bar 1 || return 1 # Help
  local help
  help=$(wait_window help) || return 1
  [ "$(xprop -id "$help" WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')" = "Lumivane Help" ] ||
    fail "the help window's caption is wrong" || return 1
  xprop -id "$help" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "help is not kept on top" || return 1
  local i place
  for i in $(seq 30); do
    place=$(frame_place "$help")
    [ "$place" = "182 178 636 555" ] && break
    sleep 0.1
  done
  [ "$place" = "182 178 636 555" ] || fail "help window frame at '$place'" || return 1
  sleep 0.3
  snap "$help" help-window
  # Close Help hides it; Help again shows it where it was left.
  xdotool windowmove "$help" 240 200
  sleep 0.3
  local before
  before=$(geometry "$help")
  client_click "$help" 583 24
  wait_gone help || return 1
  popup_menu 1 || return 1
  help=$(wait_window help) || return 1
  expect_geometry "$help" "$before" || return 1
  # The title bar's close only hides it too.
  wmctrl -i -c "$help"
  wait_gone help || return 1
  app_running || fail "the program ended" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_about_window() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  menu_bar 2 || return 1 # About
  local about
  about=$(wait_window about) || return 1
  local i
  for i in $(seq 30); do [ "$(active_window)" = "$about" ] && break; sleep 0.1; done
  [ "$(active_window)" = "$about" ] || fail "the about window is not the active window" || return 1
  sleep 0.5
  snap "$about" about-window
  # The focus is in the terms: Return presses no button, and the keys
  # scroll the terms.
  xdotool key Return
  sleep 0.3
  [ -n "$(visible_windows about)" ] || fail "Return closed the about window" || return 1
  import -window "$about" -crop 465x169+4+236 +repage "$WORK/terms-top.png"
  xdotool key ctrl+End
  sleep 0.3
  import -window "$about" -crop 465x169+4+236 +repage "$WORK/terms-end.png"
  [ "$(compare -metric AE "$WORK/terms-top.png" "$WORK/terms-end.png" null: 2>&1)" != 0 ] ||
    fail "the terms did not scroll" || return 1
  # Moved, closed from the title bar and shown again: where it was left.
  xdotool windowmove "$about" 300 260
  sleep 0.3
  local before
  before=$(geometry "$about")
  wmctrl -i -c "$about"
  wait_gone about || return 1
  app_running || fail "the program ended" || return 1
  popup_menu 2 || return 1
  about=$(wait_window about) || return 1
  expect_geometry "$about" "$before" || return 1
  # "Yes I Agree. [OK]" only hides it.
  client_click "$about" 314 426
  wait_gone about || return 1
  app_running || fail "the program ended" || return 1
  snap "$PANEL" knob-panel
  file_menu 6 || return 1
  wait_exit
}

case_disagree_ends_with_exit_cue() {
  case_has_tools pulseaudio pactl parec || return "$CASE_END"
  pulse_start || return 1
  fresh_picture
  PULSE_SERVER=$PULSE start_on "$WORK/pic.bmp" || return 1
  menu_bar 1 || return 1 # Help stays open: the program ends all the same
  wait_window help >/dev/null || return 1
  popup_menu 2 || return 1 # About; the help window now covers the panel
  local about
  about=$(wait_window about) || return 1
  sleep 2.5 # the Help and About cues are over
  rec_start "$WORK/exit.raw"
  client_click "$about" 84 426 # No. I Don't Agree.
  wait_exit || return 1
  rec_stop
  cp "$WORK/exit.raw" "$ARTEFACTS/exit-cue.raw"
  local secs
  secs=$(rec_seconds "$WORK/exit.raw") || { fail "no sound recorded"; return 1; }
  # The closing cue lasts 0.6 s and plays to its end.
  awk -v s="$secs" 'BEGIN { exit !(s > 0.45 && s < 0.9) }' ||
    fail "the exit cue sounded for $secs s" || return 1
  pulse_stop
}

# ---------------------------------------------------- replacing on SaveAs

# answer_question NAME KEYS: waits for the program's Yes/No question, keeps
# a picture of it as NAME and answers it with KEYS.
answer_question() {
  local box
  box=$(wait_window question 20) || return 1
  [ "$(xprop -id "$box" WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')" = Lumivane ] ||
    fail "the question is not titled Lumivane" || return 1
  # Else it opens hidden behind the stay-on-top knob panel.
  xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the question is not kept above the knob panel" || return 1
  activate "$box"
  sleep 0.3
  import -window root "$ARTEFACTS/$1.png" 2>/dev/null
  xdotool key "$2"
  wait_gone question
}

case_save_as_onto_an_existing_file_asks() {
  fresh_picture
  cp "$WORK/pic-master.bmp" "$WORK/other.bmp"
  start_on "$WORK/pic.bmp" || return 1
  slider_right 1 5 # Green Tint 5
  render --green 5 "$WORK/pic-master.bmp" "$WORK/green5.bmp" || return 1
  # Escape keeps the other file and the program's file name, and brings the
  # dialog back for another name; cancelled, nothing is saved.
  file_menu 3 || return 1
  type_into_dialog save-dialog "other.bmp" || return 1
  answer_question replace-question-escape Escape || return 1
  cancel_dialog save-dialog || return 1
  sleep 0.5
  same_file "$WORK/other.bmp" "$WORK/pic-master.bmp" || return 1
  file_menu 2 || return 1 # Save still goes to the opened file
  same_file "$WORK/pic.bmp" "$WORK/green5.bmp" || return 1
  same_file "$WORK/other.bmp" "$WORK/pic-master.bmp" || return 1
  # Yes replaces it.
  file_menu 3 || return 1
  type_into_dialog save-dialog "other.bmp" || return 1
  answer_question replace-question-yes alt+y || return 1
  same_file "$WORK/other.bmp" "$WORK/green5.bmp" || return 1
  file_menu 6 || return 1
  wait_exit
}

# ---------------------------------------------------------------- other formats

# A PNG from the command line is shown at its size; SaveAs with a .png name
# writes a PNG of the adjusted picture (the renderer's bytes for the same
# knobs).
case_open_png_and_save_as_png() {
  "$RENDER" adjust --format png "$WORK/pic-master.bmp" "$WORK/pic.png" ||
    fail "cannot make the PNG" || return 1
  start_on "$WORK/pic.png" || return 1
  expect_geometry "$PICTURE" "0 0 200 150" || return 1
  slider_right 2 7 # Blue Tint 7
  file_menu 3 || return 1 # SaveAs
  type_into_dialog save-dialog "adjusted.png" || return 1
  render --blue 7 --format png "$WORK/pic-master.bmp" "$WORK/blue7.png" || return 1
  same_file "$WORK/adjusted.png" "$WORK/blue7.png" || return 1
  head -c 8 "$WORK/adjusted.png" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') ||
    fail "adjusted.png is no PNG" || return 1
  file_menu 6 || return 1
  wait_exit
}

# A camera-like JPEG (EXIF with date, camera and GPS, XMP, IPTC and a
# colour profile) opened, adjusted and saved over keeps all of it: the
# saved file is the renderer's output for the same knob, metadata
# included, and exiftool finds every fact and the profile byte for byte.
case_photo_keeps_its_metadata_through_save() {
  /usr/bin/python3 "$here/../metadata/make-photos.py" "$WORK/photos" ||
    fail "cannot make the photos" || return 1
  cp "$WORK/photos/photo.jpg" "$WORK/photo.jpg"
  start_on "$WORK/photo.jpg" || return 1
  expect_geometry "$PICTURE" "0 0 64 96" || return 1
  slider_right 3 6 # Brightness 6
  file_menu 2 || return 1 # Save
  render --brightness 6 "$WORK/photos/photo.jpg" "$WORK/expected.jpg" || return 1
  same_file "$WORK/photo.jpg" "$WORK/expected.jpg" || return 1
  local tags
  tags=$(exiftool -s -s -s -n -Make -Model -DateTimeOriginal -GPSLatitude -Title -Keywords \
           -Orientation "$WORK/photo.jpg")
  [ "$tags" = "$(printf 'TestCam\nT1\n2024:05:01 10:00:00\n48.1\nLakeside\nholiday\n1')" ] ||
    fail "saved tags: $tags" || return 1
  exiftool -b -ICC_Profile "$WORK/photo.jpg" | cmp -s - "$WORK/photos/lut.icc" ||
    fail "the colour profile was not kept" || return 1
  file_menu 6 || return 1
  wait_exit
}

# ---------------------------------------------------------------- runner

# Each case starts from the same dialog history.
after_case() { rm -rf "$XDG_CONFIG_HOME/QtProject.conf"; }

# screen_shows_corner BMP W H X Y: as screen_shows, for the W x H top-left
# part of the picture, shown at (X, Y).
screen_shows_corner() {
  convert "$1" -crop "$2x$3+0+0" +repage "$WORK/corner.bmp"
  screen_shows "$WORK/corner.bmp" "$4" "$5"
}

# The zoom keys on both windows, a knob step, the backslash compare, a drag
# and Ctrl+wheel at a level, and Ctrl+0 back: the window takes each level's
# size and the screen shows the box-filtered picture exactly. 1700 x 1250
# fits the 1600 x 1200 screen at 1/2.
# Near the screen's bottom, where the grown window no longer fits: Ctrl+wheel
# keeps the picture point under the pointer and a zoom key the window's
# top-left corner, whatever the window manager does to keep windows on it.
case_zoom_near_the_screens_bottom_keeps_its_promise() {
  fresh_picture
  start_on "$WORK/pic.bmp" || return 1
  xdotool windowmove "$PANEL" 1250 100
  sleep 0.3
  panel_layout
  drag_picture 100 100 200 1100
  expect_geometry "$PICTURE" "100 1000 200 150" || return 1
  # Picture point (100, 10) under the pointer; at 200 % it stays there.
  xdotool mousemove 200 1010
  sleep 0.2
  xdotool keydown ctrl click 4 keyup ctrl
  expect_geometry "$PICTURE" "0 990 400 300" || return 1
  xdotool keydown ctrl click 5 keyup ctrl
  expect_geometry "$PICTURE" "100 1000 200 150" || return 1
  # A zoom key keeps the top-left corner.
  activate "$PICTURE"
  xdotool key ctrl+equal
  expect_geometry "$PICTURE" "100 1000 400 300" || return 1
  xdotool key ctrl+minus
  expect_geometry "$PICTURE" "100 1000 200 150" || return 1
  file_menu 6 || return 1
  wait_exit
}

case_zoom_levels_show_the_box_filtered_picture() {
  python3 "$here/make-picture.py" "$WORK/photo.bmp" 1700 1250 6
  python3 "$here/box-filter.py" "$WORK/photo.bmp" 2 "$WORK/photo-2.bmp"
  python3 "$here/box-filter.py" "$WORK/photo.bmp" 3 "$WORK/photo-3.bmp"
  start_on "$WORK/photo.bmp" || return 1
  expect_geometry "$PICTURE" "0 0 1700 1250" || return 1
  # The panel, which stays on top, out of the way of the zoomed picture.
  xdotool windowmove "$PANEL" 1250 950
  sleep 0.3
  panel_layout
  activate "$PICTURE"
  xdotool key ctrl+minus
  expect_geometry "$PICTURE" "0 0 850 625" || return 1
  screen_shows "$WORK/photo-2.bmp" || { fail "at 1/2"; return 1; }
  xdotool key ctrl+minus
  expect_geometry "$PICTURE" "0 0 567 417" || return 1
  screen_shows "$WORK/photo-3.bmp" || { fail "at 1/3"; return 1; }
  xdotool key ctrl+equal
  expect_geometry "$PICTURE" "0 0 850 625" || return 1
  xdotool key ctrl+plus
  expect_geometry "$PICTURE" "0 0 1700 1250" || return 1
  screen_shows_corner "$WORK/photo.bmp" 1200 900 0 0 || { fail "back at 100 %"; return 1; }

  # F on the knob panel fits; a knob step shows the new picture at 1/2.
  activate "$PANEL"
  xdotool key f
  expect_geometry "$PICTURE" "0 0 850 625" || return 1
  slider_right 3 2 # Brightness 2
  sleep 0.3
  render --brightness 2 "$WORK/photo.bmp" "$WORK/bright.bmp" || return 1
  python3 "$here/box-filter.py" "$WORK/bright.bmp" 2 "$WORK/bright-2.bmp"
  python3 "$here/box-filter.py" "$WORK/bright.bmp" 3 "$WORK/bright-3.bmp"
  screen_shows "$WORK/bright-2.bmp" || { fail "after a knob step at 1/2"; return 1; }

  # The backslash key held shows the source, released the working picture.
  activate "$PANEL"
  xdotool keydown backslash
  sleep 0.5
  screen_shows "$WORK/photo-2.bmp" || { xdotool keyup backslash; fail "with backslash held"; return 1; }
  xdotool keyup backslash
  sleep 0.3
  screen_shows "$WORK/bright-2.bmp" || { fail "backslash released"; return 1; }

  drag_picture 100 100 300 200
  expect_geometry "$PICTURE" "200 100 850 625" || return 1
  screen_shows "$WORK/bright-2.bmp" 200 100 || { fail "dragged at 1/2"; return 1; }

  # Ctrl+wheel around the pointer at (600, 400): picture point (800, 600).
  xdotool mousemove 600 400
  sleep 0.2
  xdotool keydown ctrl click 5 keyup ctrl
  expect_geometry "$PICTURE" "333 200 567 417" || return 1
  screen_shows "$WORK/bright-3.bmp" 333 200 || { fail "wheel out to 1/3"; return 1; }
  xdotool keydown ctrl click 4 keyup ctrl
  expect_geometry "$PICTURE" "200 100 850 625" || return 1

  # Dragged back to the corner, Ctrl+0: the window of the start, pixel for
  # pixel. (Away from the corner, openbox pushes a window that grows taller
  # than the screen up to its top edge.)
  drag_picture 300 200 100 100
  expect_geometry "$PICTURE" "0 0 850 625" || return 1
  activate "$PICTURE"
  xdotool key ctrl+0
  expect_geometry "$PICTURE" "0 0 1700 1250" || return 1
  screen_shows_corner "$WORK/bright.bmp" 1200 900 0 0 || { fail "back at 100 % with Ctrl+0"; return 1; }
  file_menu 2 || return 1 # Save
  same_file "$WORK/photo.bmp" "$WORK/bright.bmp" || return 1
  file_menu 6 || return 1
  wait_exit
}

# J and H on both windows and their popup items: the clipping warning
# marks the screen exactly, the histogram window comes and goes.
case_clipping_warning_and_histogram() {
  python3 "$here/make-picture.py" "$WORK/photo.bmp" 400 300 7
  render --brightness 30 "$WORK/photo.bmp" "$WORK/bright.bmp" || return 1
  python3 "$here/clip-marks.py" "$WORK/photo.bmp" "$WORK/photo-marked.bmp"
  python3 "$here/clip-marks.py" "$WORK/bright.bmp" "$WORK/bright-marked.bmp"
  start_on "$WORK/photo.bmp" || return 1
  # The panel out of the way of the picture.
  xdotool windowmove "$PANEL" 900 600
  sleep 0.3
  panel_layout
  activate "$PICTURE"
  xdotool key j
  sleep 0.3
  screen_shows "$WORK/photo-marked.bmp" || { fail "J on the picture"; return 1; }
  slider_trough_right 3 30 # Brightness 30
  sleep 0.3
  screen_shows "$WORK/bright-marked.bmp" || { fail "after knob steps"; return 1; }
  activate "$PANEL"
  xdotool key j
  sleep 0.3
  screen_shows "$WORK/bright.bmp" || { fail "J on the panel"; return 1; }
  popup_menu 5 || return 1 # Clipping Warning
  screen_shows "$WORK/bright-marked.bmp" || { fail "the popup item"; return 1; }

  activate "$PICTURE"
  xdotool key h
  local histogram
  histogram=$(wait_window histogram) || return 1
  [ "$(xprop -id "$histogram" WM_NAME | sed 's/.*= "\(.*\)"/\1/')" = Histogram ] ||
    fail "the histogram window's title" || return 1
  xprop -id "$histogram" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the histogram window is not kept on top" || return 1
  [ -n "${SHOT:-}" ] && import -window root "$SHOT"
  activate "$PANEL"
  xdotool key h
  wait_gone histogram || return 1
  popup_menu 6 || return 1 # Histogram
  histogram=$(wait_window histogram) || return 1
  file_menu 6 || return 1
  wait_exit
}

# monitor_profile [FILE]: publishes FILE as the monitor's colour profile on
# the root window, as colour managers do; without FILE, takes it away.
monitor_profile() { "$(dirname "$LUMIVANE")/set-monitor-profile" "${1:---remove}"; }

# A photo in Adobe RGB: shown in the colours of the monitor's profile as
# the desktop publishes it before the start, and again each time it is
# changed while the program runs; on a monitor of its own profile, its
# values as they are. Save writes the file's own values.
case_colours_follow_the_monitors_profile() {
  local icc=/usr/share/color/icc
  python3 "$here/make-picture.py" "$WORK/raw.bmp" 600 400 5
  convert "$WORK/raw.bmp" "$WORK/photo.png"
  exiftool -q -q -overwrite_original "-ICC_Profile<=$icc/compatibleWithAdobeRGB1998.icc" "$WORK/photo.png"
  /usr/bin/python3 "$here/icc-convert.py" "$WORK/raw.bmp" "$WORK/on-srgb.png" \
    "$icc/compatibleWithAdobeRGB1998.icc" "$icc/sRGB.icc"
  monitor_profile "$icc/sRGB.icc"
  start_on "$WORK/photo.png" || { monitor_profile; return 1; }
  screen_shows "$WORK/on-srgb.png" || { monitor_profile; fail "on the sRGB monitor at the start"; return 1; }
  monitor_profile "$icc/compatibleWithAdobeRGB1998.icc"
  sleep 0.5
  screen_shows "$WORK/raw.bmp" || { monitor_profile; fail "on a monitor of the photo's own profile"; return 1; }
  slider_right 3 2 # Brightness 2
  sleep 0.3
  render --brightness 2 "$WORK/photo.png" "$WORK/bright.png" || { monitor_profile; return 1; }
  screen_shows "$WORK/bright.png" || { monitor_profile; fail "a knob step on that monitor"; return 1; }
  monitor_profile "$icc/sRGB.icc"
  sleep 0.5
  /usr/bin/python3 "$here/icc-convert.py" "$WORK/bright.png" "$WORK/bright-on-srgb.png" \
    "$icc/compatibleWithAdobeRGB1998.icc" "$icc/sRGB.icc"
  screen_shows "$WORK/bright-on-srgb.png" || { monitor_profile; fail "back on the sRGB monitor"; return 1; }
  monitor_profile
  file_menu 2 || return 1 # Save
  same_file "$WORK/photo.png" "$WORK/bright.png" || return 1
  file_menu 6 || return 1
  wait_exit
}

run_cases "end-to-end" "$@"
