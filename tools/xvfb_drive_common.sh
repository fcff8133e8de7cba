# Sourced by the scripts that drive a program in a real window on a private Xvfb display with
# xdotool. It starts the display, starts the program and finds its window, and at exit stops
# what it started, by process id only.
#
#   xvfb_start LOG             a display nobody uses (Xvfb picks it), checked to have started;
#                              exports DISPLAY and sets xvfb_pid.
#   app_start DIR LOG CMD...   runs CMD in DIR with PIXTOR_SCALE=$scale and its output in LOG,
#                              waits for the window of that process and sets app_pid, window and
#                              the window's X, Y, WIDTH and HEIGHT.
#   app_ended                  true once the program has ended.
#   app_wait_end TRIES         waits up to TRIES tenths of a second for the program to end; false
#                              if it is still running.
#   remove_on_exit PATH...     deletes PATH (a work directory) at exit.
#
# Clear app_pid after waiting for a program that ended, so that the exit leaves its number alone.

xvfb_pid=
app_pid=
xvfb_display_file=
xvfb_removed_on_exit=()

xvfb_cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  # Waiting for Xvfb to end matters: a server still shutting down removes its socket late and
  # can take away the socket of the next script's server, which picked the same free number.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_display_file" ]; then rm -f "$xvfb_display_file"; fi
  if [ ${#xvfb_removed_on_exit[@]} -gt 0 ]; then rm -rf "${xvfb_removed_on_exit[@]}"; fi
}
trap xvfb_cleanup EXIT

remove_on_exit() {
  xvfb_removed_on_exit+=("$@")
}

# A display another server holds would let xdotool find and drive someone else's window, so Xvfb
# picks a free one itself (-displayfd) and writes its number once it accepts connections.
xvfb_start() {
  xvfb_display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xvfb_display_file" >"$1" 2>&1 &
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [ -s "$xvfb_display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$xvfb_display_file" ] || { echo "Xvfb did not start (see $1)"; exit 1; }
  DISPLAY=:$(tr -d '[:space:]' <"$xvfb_display_file")
  export DISPLAY
}

# The window is looked up by the process id, never by its title: an earlier run's window, or
# another program with the same title, is never taken for it.
app_start() {
  local dir=$1 log=$2 _
  shift 2
  (cd "$dir" && PIXTOR_SCALE=$scale exec "$@" >"$log" 2>&1) &
  app_pid=$!
  window=
  for _ in $(seq 50); do
    window=$(xdotool search --pid "$app_pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window of $1 did not appear (see $log)"; exit 1; }
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}

app_ended() {
  ! kill -0 "$app_pid" 2>/dev/null
}

app_wait_end() {
  local _
  for _ in $(seq "$1"); do
    app_ended && return 0
    sleep 0.1
  done
  app_ended
}
