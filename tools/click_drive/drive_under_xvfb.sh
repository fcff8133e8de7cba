#!/usr/bin/env bash
# Clicks the toolkit gallery and the input probe in real windows on a private Xvfb display with
# xdotool, as a person (or a touchpad) would, and counts what the clicks did:
#   - clicks held 60 to 250 ms, as a hand gives them, and zero-length clicks (xdotool click:
#     press and release at once, as a touchpad gives them) on "Press me", slow and in a fast
#     burst, and on the spinner's arrows: each must act exactly once;
#   - right clicks that close the help viewer: each must close it and nothing more;
#   - a drag of the window by its title bar, and held presses: "Press me" acts once however long
#     it is held, an arrow repeats once a tick only after a delay;
#   - the notes list: one click below its thumb pages down once;
#   - the input probe's events: one Enter per click (a double click too), one Esc per right click.
# Prints one line per check with the figures and ends with status 1 if any check failed.
#
# Usage: tools/click_drive/drive_under_xvfb.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb and xdotool.
set -euo pipefail

build=${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}
out=${2:-$(mktemp -d)}
report_dir=$(cd "$build/tools/click_drive" && pwd)
probe_dir=$(cd "$build/tools/input_probe" && pwd)
mkdir -p "$out"
scale=2

source "$(dirname "$0")/../xvfb_drive_common.sh"
xvfb_start "$out/xvfb.log"

failures=0
check() {  # check NAME EXPECTED ACTUAL [DETAIL]
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $3${4:+ ($4)}"
  else
    echo "FAIL $1: expected $2, got $3${4:+ ($4)}"
    failures=$((failures + 1))
  fi
}

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.1; }
# The gallery's last report: "presses N colour C window X,Y".
state() { grep '^presses' "$out/gallery.out" | tail -1; }
presses() { state | awk '{print $2}'; }
colour() { state | awk '{print $4}'; }
position() { state | awk '{print $6}'; }
notes_top() { state | awk '{print $8}'; }
settle() { at 316 196; sleep 0.4; }  # off the window: a spinner's loop then ends at a click

# --- The gallery (at (10, 8); "Press me" at (40, 30), the spinner's arrows at (97, 74) and
# (107, 74), its title bar at y 12). ---
app_start "$report_dir" "$out/gallery.out" ./gallery_report
settle
check "gallery starts" "presses 0 colour 4 window 10,8 notes 1" "$(state)"

# The notes list (rows from y 101): a click on its text below the thumb pages down once and
# waits for the next event; the same page as the PgDn key gives from the top.
at 200 165
xdotool click 1
sleep 0.4
settle; xdotool click 1; sleep 0.3
clicked_top=$(notes_top)
at 200 165
xdotool click 1
sleep 0.4
xdotool key ctrl+Prior
sleep 0.2
xdotool key Next
sleep 0.2
settle; xdotool click 1; sleep 0.3
check "one click below the notes' thumb pages down once" "$(notes_top)" "$clicked_top" \
  "top row 1 -> $clicked_top"
at 200 165
xdotool click 1
sleep 0.4
xdotool key ctrl+Prior
sleep 0.2
settle; xdotool click 1; sleep 0.3

at 40 30
xdotool click --repeat 20 --delay 150 1
settle
check "20 clicks on Press me, 150 ms apart" 20 "$(presses)"

xdotool key F2
sleep 0.3
at 40 30
xdotool click --repeat 20 --delay 80 1
settle
check "20 clicks on Press me, 80 ms apart" 20 "$(presses)"

xdotool key F2
sleep 0.3
at 40 30
for _ in $(seq 12); do click; sleep 0.15; done
settle
check "12 clicks on Press me held 60, 120 and 250 ms" 12 "$(presses)"

# Faster than a hand: a button acts at most once a tick, and a few clicks wait their turn; the
# rest join them. None may act twice.
xdotool key F2
sleep 0.3
at 40 30
xdotool click --repeat 20 --delay 20 1
settle
burst=$(presses)
check "20 clicks on Press me, 20 ms apart, none acting twice" yes \
  "$([ "$burst" -le 20 ] && echo yes || echo no)" "$burst activations"
xdotool key F2
sleep 0.3

# The spinner runs a loop of its own while the pointer stays on it; a click off it ends it.
at 107 74
xdotool click --repeat 10 --delay 150 1
settle; xdotool click 1; sleep 0.3
check "10 clicks on the increase arrow (from 4)" 14 "$(colour)"
at 97 74
xdotool click --repeat 10 --delay 80 1
settle; xdotool click 1; sleep 0.3
check "10 clicks on the decrease arrow, 80 ms apart (from 14)" 4 "$(colour)"
at 107 74
for _ in $(seq 6); do click; sleep 0.15; done
settle; xdotool click 1; sleep 0.3
check "6 clicks on the increase arrow held 60, 120 and 250 ms (from 4)" 10 "$(colour)"
at 97 74
for _ in $(seq 6); do click; sleep 0.15; done
settle; xdotool click 1; sleep 0.3
check "6 clicks on the decrease arrow held 60, 120 and 250 ms (from 10)" 4 "$(colour)"

# Right clicks: F1 over "Press me" opens its help, a right click closes the help and leaves the
# gallery open (a second Esc would close the gallery too).
closed=0
for _ in $(seq 10); do
  at 40 30
  xdotool key F1
  sleep 0.5
  at 200 100
  xdotool click 3
  sleep 0.4
  app_ended && break
  closed=$((closed + 1))
done
check "right clicks that closed the help, the gallery still open" 10 "$closed"
# Had the help stayed open, this click would have gone to it.
at 40 30
xdotool click 1
settle
check "Press me after the help closed" 1 "$(presses)"

# A drag by the title bar, 10 left and 2 up, in small moves with the button held.
at 60 12
xdotool mousedown 1
sleep 0.1
for step in "58 12" "56 11" "54 11" "52 10" "50 10"; do at $step; done
sleep 0.2
xdotool mouseup 1
settle
check "window dragged by the title bar" "0,6" "$(position)"

# Held presses; the window is now at (0, 6). A button acts once however long it is held; an
# arrow acts at the press and repeats once a tick (about 18 a second) after about 0.45 s.
before=$(presses)
at 30 28
xdotool mousedown 1
sleep 1
xdotool mouseup 1
settle
check "Press me held 1 s acts once" 1 "$(($(presses) - before))"
before=$(colour)
at 97 72
xdotool mousedown 1
sleep 0.2
xdotool mouseup 1
settle; xdotool click 1; sleep 0.3
check "increase arrow held 0.2 s steps once (from $before)" $((before + 1)) "$(colour)"
# The spinner holds 0 to 15: held 2 s, the arrow runs it to the top; held 0.8 s, the decrease
# arrow acts at once and again at each tick after the first 8 (6 or 7 more), where a repeat
# without the delay would run it down by 14 or 15.
at 97 72
xdotool mousedown 1
sleep 2
xdotool mouseup 1
settle; xdotool click 1; sleep 0.3
check "increase arrow held 2 s runs the colour to the top" 15 "$(colour)"
at 87 72
xdotool mousedown 1
sleep 0.8
xdotool mouseup 1
settle; xdotool click 1; sleep 0.3
held_steps=$((15 - $(colour)))
in_range=$([ "$held_steps" -ge 3 ] && [ "$held_steps" -le 11 ] && echo yes || echo no)
check "decrease arrow held 0.8 s repeats only after a delay" yes "$in_range" "$held_steps steps"

# A right click on the gallery itself closes it.
at 200 100
xdotool click 3
app_wait_end 30 || true
check "a right click on the gallery closes it" ended "$(tail -1 "$out/gallery.out")"
app_pid=

# --- The input probe: every event GetEvent gives, one line each. ---
app_start "$probe_dir" "$out/probe.out" ./input_probe
at 160 100
xdotool click --repeat 20 --delay 30 1
sleep 0.5
check "input probe: Enter events of 20 clicks, 30 ms apart" 20 "$(grep -c '^269 ' "$out/probe.out" || true)"
xdotool click --repeat 2 --delay 10 1
sleep 0.3
check "input probe: Enter events of a double click 10 ms apart" 2 \
  "$(($(grep -c '^269 ' "$out/probe.out" || true) - 20))"
# Esc twice in a row ends the probe, so right clicks alternate with left ones.
for _ in $(seq 10); do
  xdotool click 3
  sleep 0.1
  xdotool click 1
  sleep 0.1
done
sleep 0.3
check "input probe: Esc events of 10 right clicks" 10 "$(grep -c '^283 ' "$out/probe.out" || true)"
check "input probe: Enter events of 32 clicks in all" 32 "$(grep -c '^269 ' "$out/probe.out" || true)"
xdotool mousedown 1
sleep 0.3
xdotool mousemove_relative 40 0
sleep 0.3
xdotool mouseup 1
sleep 0.3
held=$(($(grep -c '^269 ' "$out/probe.out" || true) - 32))
last_x=$(grep '^269 ' "$out/probe.out" | tail -1 | sed 's/.* x=\([0-9]*\).*/\1/')
echo "info input probe: a held drag of 0.6 s gave $held Enter events, the last at x=$last_x"
check "input probe: the drag's last Enter is where the button came up" 180 "$last_x"
xdotool keydown alt; xdotool key x; xdotool keyup alt
app_wait_end 30 || true
app_pid=

echo "$failures failed; output in $out"
[ "$failures" -eq 0 ]
