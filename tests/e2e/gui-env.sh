# A private X display with a window manager, for driving the program as a
# user would. Source it; gui_env_start, then gui_env_stop (or trap it).
#
# Everything lives in one temporary folder: the display's number, the logs,
# and HOME and the XDG folders, so nothing the toolkit writes reaches the
# real home.

# Missing tools: scripts/setup-deps installs them all. Under CI (CI=true)
# one missing is a failure; elsewhere the whole script is skipped (exit 77,
# which ctest shows as skipped) and says plainly what it skipped and why.
SKIPPED_EXIT=77

# end_for_missing WHAT...: ends the script when anything is named.
end_for_missing() {
  [ $# -gt 0 ] || return 0
  if [ "${CI:-}" = true ]; then
    echo "missing: $* (run scripts/setup-deps)" >&2
    exit 1
  fi
  echo "SKIPPED: every case of $(basename "$0"), for want of: $* (run scripts/setup-deps;" \
       "with CI=true this fails)" >&2
  exit "$SKIPPED_EXIT"
}

# require_tools TOOL...: ends the script when one is missing, as above.
require_tools() {
  local tool missing=()
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  end_for_missing "${missing[@]}"
}

# case_has_tools TOOL...: for a case that alone needs more tools. False when
# one is missing, after saying so; the case then ends with
# `return "$CASE_END"`: a failure under CI, elsewhere a skip that run_cases
# (app-driver.sh) names at the end.
case_has_tools() {
  local tool missing=()
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "${CI:-}" = true ]; then
    echo "   missing: ${missing[*]} (run scripts/setup-deps)" >&2
    CASE_END=1
  else
    echo "   SKIPPED: this case, for want of: ${missing[*]} (run scripts/setup-deps;" \
         "with CI=true this fails)"
    CASE_END=0
    CASE_SKIPPED=1
  fi
  return 1
}

gui_env_start() { # gui_env_start [WxHxD]
  GUI_ENV_DIR=$(mktemp -d "${TMPDIR:-/tmp}/lumivane-gui.XXXXXX")
  export HOME="$GUI_ENV_DIR/home" XDG_RUNTIME_DIR="$GUI_ENV_DIR/xdg"
  export XDG_CONFIG_HOME="$GUI_ENV_DIR/home/.config" XDG_CACHE_HOME="$GUI_ENV_DIR/home/.cache"
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset PULSE_SERVER
  Xvfb -displayfd 3 -screen 0 "${1:-1600x1200x24}" -nolisten tcp -noreset \
    3>"$GUI_ENV_DIR/display" 2>"$GUI_ENV_DIR/xvfb.log" &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do [ -s "$GUI_ENV_DIR/display" ] && break; sleep 0.1; done
  [ -s "$GUI_ENV_DIR/display" ] || { echo "Xvfb did not start" >&2; cat "$GUI_ENV_DIR/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(cat "$GUI_ENV_DIR/display")"
  openbox --sm-disable ${GUI_ENV_OPENBOX_CONFIG:+--config-file "$GUI_ENV_OPENBOX_CONFIG"} \
    >"$GUI_ENV_DIR/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

# openbox_config DEST [THEME]: writes a copy of openbox's stock configuration
# without its Alt+Space binding, which would keep that key from the program's
# own window menu, and with THEME as the window theme when given. Start with
# GUI_ENV_OPENBOX_CONFIG=DEST to use it.
openbox_config() {
  local theme=${2:-}
  sed -e '/<keybind key="A-space">/,/<\/keybind>/d' \
    ${theme:+-e "/<theme>/,/<\/name>/s|<name>[^<]*</name>|<name>$theme</name>|"} \
    /etc/xdg/openbox/rc.xml >"$1"
}

gui_env_stop() {
  local p i pids="${OPENBOX_PID:-} ${XVFB_PID:-}"
  for p in $pids; do kill "$p" 2>/dev/null; done
  for p in $pids; do
    for i in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  unset OPENBOX_PID XVFB_PID
  [ -n "${GUI_ENV_DIR:-}" ] && rm -rf "$GUI_ENV_DIR"
  unset GUI_ENV_DIR
}
