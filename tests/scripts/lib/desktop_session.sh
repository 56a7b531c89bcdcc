# What the checks on a real desktop share (sourced, not run): the program and the tools present,
# a private X server and session bus, a scratch folder, the processes started ended at exit, and
# the count of failed checks. The caller sets source_dir and program first.

# need_tools TOOL...: every tool is there, or the checks fail at once.
need_tools() {
  if [ ! -x "$program" ]; then
    echo "FAIL: dugomer is not built at $program"
    exit 1
  fi
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"
      exit 1
    fi
  done
}

# on_private_desktop SCRIPT ARGS...: runs the script again on a private display with a private
# session bus, unless this already is that run.
on_private_desktop() {
  if [ -z "${DUGOMER_DESKTOP_READY:-}" ]; then
    export DUGOMER_DESKTOP_READY=1
    exec bash "$source_dir/scripts/with-xvfb.sh" dbus-run-session -- bash "$@"
  fi
}

# begin_checks: the scratch folder, the processes to end at exit and the failure count, for the
# run on the private desktop (an exec leaves no exit behind it to clean up after).
begin_checks() {
  scratch=$(mktemp -d)
  # Processes the checks start; each is ended at exit (a stopped one is let go on first).
  pids=()
  trap cleanup EXIT
  failures=0
}
cleanup() {
  for pid in "${pids[@]}"; do
    kill -CONT "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$scratch"
}
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# eventually COMMAND...: true once the command succeeds, trying for up to 15 s however long
# each try takes (windows come and go while the X server is asked about them, so one look may
# miss one).
eventually() {
  local deadline=$((SECONDS + 15))
  while true; do
    "$@" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
