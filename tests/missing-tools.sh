# The tests' rule for a missing tool, for the scripts to source:
# scripts/setup-deps installs them all. Under CI (CI=true) one missing is a
# failure; elsewhere the script, or the one case that needs it, is skipped
# (a script with exit 77, which ctest shows as skipped) and says plainly
# what it skipped and why.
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
