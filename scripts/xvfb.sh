# The X server of the shell drivers (test.sh, the tour, the soak run, the bench), sourced:
#   source scripts/xvfb.sh
#   start_xvfb 1024x768x24     starts Xvfb on a free display and exports DISPLAY
#   stop_xvfb                  ends it (also on exit, through the trap start_xvfb sets)
# -noreset: without it the server resets each time its last client leaves, and a client that
# connects at that moment fails.
xvfb_pid=

stop_xvfb() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  xvfb_pid=
}

start_xvfb() {
  local screen=$1 displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap stop_xvfb EXIT
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  if [ ! -s "$displayfile" ]; then
    rm -f "$displayfile"
    echo "$(basename "$0"): Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$displayfile")"
  rm -f "$displayfile"
}
