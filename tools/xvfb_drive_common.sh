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
  for _ in $(seq 300); do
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
  case $log in /*) ;; *) log=$PWD/$log ;; esac  # the program runs in DIR
  (cd "$dir" && PIXTOR_SCALE=$scale exec "$@" >"$log" 2>&1) &
  app_pid=$!
  window=
  for _ in $(seq 300); do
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

# --- Clicks as people make them, and waits for what the screen shows. ---
# These use the picture's coordinates: pixel (x, y) of the 320 x 200 screen is the square of
# side $scale at (X + scale * x, Y + scale * y) on the display.
#
#   click [BUTTON]             press, hold, release; the holds take 60, 120 and 250 ms in turn
#                              (or $click_hold seconds where it is set), as a hand gives them.
#   pixel_rgb X Y              the colour the display shows at picture pixel (X, Y), as "r,g,b".
#   wait_rgb X Y RGB [TENTHS]  waits until pixel (X, Y) shows RGB (a "!" before it: until it no
#                              longer does); false after TENTHS tenths of a second (default 150).
#   wait_window X Y [TENTHS]   waits for a window at (X, Y) to show its title bar.
#   wait_window_closed X Y [TENTHS]
#   wait_file PATH [TENTHS]    waits for PATH to exist and keep its size for a moment.
#
# Time-outs are generous: on a busy machine a window may take a second or more to open, and a
# wait ends as soon as the state is seen.

click_holds=(0.06 0.12 0.25)
click_count=0
title_rgb=0,0,130

click() {
  local button=${1:-1}
  local hold=${click_hold:-${click_holds[$((click_count % ${#click_holds[@]}))]}}
  click_count=$((click_count + 1))
  xdotool mousedown "$button"
  sleep "$hold"
  xdotool mouseup "$button"
}

pixel_rgb() {
  import -window root -crop "1x1+$((X + scale * $1 + scale / 2))+$((Y + scale * $2 + scale / 2))" \
    +repage -depth 8 txt:- 2>/dev/null |
    sed -n '2s/[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

wait_rgb() {
  local want=$3 tries=${4:-150} negate= shown _
  if [ "${want#!}" != "$want" ]; then negate=1; want=${want#!}; fi
  for _ in $(seq "$tries"); do
    shown=$(pixel_rgb "$1" "$2")
    if [ -z "$negate" ] && [ "$shown" = "$want" ]; then return 0; fi
    if [ -n "$negate" ] && [ -n "$shown" ] && [ "$shown" != "$want" ]; then return 0; fi
    sleep 0.1
  done
  echo "time-out: pixel ($1, $2) shows $shown, waited for ${negate:+not }$want" >&2
  return 1
}

wait_window() { wait_rgb $(($1 + 2)) $(($2 + 2)) "$title_rgb" "${3:-150}"; }
wait_window_closed() { wait_rgb $(($1 + 2)) $(($2 + 2)) "!$title_rgb" "${3:-150}"; }

wait_file() {
  local tries=${2:-150} size= _
  for _ in $(seq "$tries"); do
    if [ -f "$1" ]; then
      [ "$(stat -c %s "$1")" = "$size" ] && return 0
      size=$(stat -c %s "$1")
    fi
    sleep 0.1
  done
  echo "time-out: $1 did not appear" >&2
  return 1
}

# --- Pixtor's File window, at its start place (0, 0). ---
#   open_file_window           a click on the menu bar's "File", then waits for the window.
#   save_to PATH               a click on "Save", then waits for PATH to be written anew.
#   key_writes PATH KEY        presses KEY (F2), then waits for PATH to be written anew.
# Both stop the script when the state does not come.

# The window shows at the right end of its name field, where the picture was; the interface's
# colours follow the picture's palette, so the probe waits for a change, not for one colour.
open_file_window() {
  local before
  before=$(pixel_rgb 300 52)
  xdotool mousemove $((X + scale * 15 + 1)) $((Y + scale * 18 + 1))
  sleep 0.1
  click
  wait_rgb 300 52 "!$before" || { echo "the File window did not open"; exit 1; }
  sleep 0.2  # the rest of the window is drawn in the same frame or the next
}

file_stamp() { date -r "$1" +%s.%N 2>/dev/null || echo none; }

wait_written() {  # PATH STAMP: until PATH's stamp is no longer STAMP
  local _
  for _ in $(seq 150); do
    [ "$(file_stamp "$1")" != "$2" ] && wait_file "$1" && return 0
    sleep 0.1
  done
  return 1
}

save_to() {
  local before
  before=$(file_stamp "$1")
  xdotool mousemove $((X + scale * 113 + 1)) $((Y + scale * 99 + 1))
  sleep 0.1
  click
  wait_written "$1" "$before" || { echo "\"Save\" did not write $1"; exit 1; }
}

key_writes() {
  local before
  before=$(file_stamp "$1")
  xdotool key "$2"
  wait_written "$1" "$before" || { echo "$2 did not write $1"; exit 1; }
}
