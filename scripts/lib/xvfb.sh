# Sourced by the scripts that start private X servers.
#
# start_xvfb WxHxD: starts Xvfb on a display number of its own, which the
# server picks and writes to fd 3, so runs at once never share one; it is
# kept alive across clients (-noreset: without it, the server resets when
# its last client leaves and refuses whoever connects meanwhile). Exports
# DISPLAY once the server answers. Needs $work, a scratch folder, and
# $wait_s, the deadline in seconds.
xvfb_pid=""
start_xvfb() {
  local screen=$1 end
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  end=$(( $(date +%s) + wait_s ))
  # The number is written once the server listens.
  while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$(date +%s)" -ge "$end" ]; then
      echo "Xvfb did not start with screen $screen:" >&2
      cat "$work/xvfb.log" >&2
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$work/display" | tr -d '[:space:]')"
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
}
