# The program under test in an end-to-end script: starting and stopping it,
# failing a case, reading a window's place, and running the script's cases.
# Sourced; the script sets LUMIVANE, WORK and ARTEFACTS first.

fail() { echo "    FAIL: $*"; return 1; }

start_app() {
  "$LUMIVANE" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
}

app_running() { [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; }

stop_app() {
  if app_running; then
    kill "$APP_PID" 2>/dev/null
    local i
    for i in $(seq 30); do app_running || break; sleep 0.1; done
    kill -9 "$APP_PID" 2>/dev/null
  fi
  [ -n "$APP_PID" ] && wait "$APP_PID" 2>/dev/null
  APP_PID=
}

# geometry WINDOW: "X Y WIDTH HEIGHT" of the client area on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                           /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# run_cases WHAT [CASE...]: runs the named case_ functions (all of them when
# none is named), each after the last one's program is stopped; a failed case
# leaves a screenshot and the program's output in ARTEFACTS. A function
# after_case, when defined, runs after each case. Exits 1 if any failed.
run_cases() {
  local what=$1 c
  shift
  local selected=${*:-$(declare -F | awk '{print $3}' | grep '^case_' | sed 's/^case_//')}
  # E2E_PART=K/N, with no case named, runs every Nth case from the Kth, so
  # that the parts can run side by side, each on a display of its own.
  if [ $# -eq 0 ] && [ -n "${E2E_PART:-}" ]; then
    selected=$(awk -v k="${E2E_PART%/*}" -v n="${E2E_PART#*/}" '(NR - 1) % n == k - 1' <<<"$selected")
  fi
  local failed=() skipped=()
  for c in $selected; do
    echo "== $c"
    CASE_SKIPPED=
    if "case_$c"; then
      if [ -n "$CASE_SKIPPED" ]; then skipped+=("$c"); else echo "   ok"; fi
    else
      import -window root "$ARTEFACTS/$c.png" 2>/dev/null
      cp "$WORK/app.log" "$ARTEFACTS/$c.log" 2>/dev/null
      failed+=("$c")
    fi
    stop_app
    if declare -F after_case >/dev/null; then after_case; fi
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED: ${failed[*]} (screenshots in $ARTEFACTS)"
    exit 1
  fi
  if [ ${#skipped[@]} -gt 0 ]; then
    echo "all $what cases passed but these, skipped: ${skipped[*]}"
  else
    echo "all $what cases passed"
  fi
}
