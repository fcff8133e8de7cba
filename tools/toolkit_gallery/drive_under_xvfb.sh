#!/usr/bin/env bash
# Runs the toolkit gallery in a real window on a private Xvfb display and drives it as a person
# would, with xdotool: clicks on every control, typing into the field, a held spinner arrow, the
# help viewer, dragging the window, Alt-X. Along the way it
#   - compares the window as first shown with the gallery's headless --snapshot picture (the
#     title-bar clock, which shows the real time only in the window, is left out),
#   - measures the CPU time the idle window uses, in percent of one core.
# Screenshots go to OUT_DIR (default: a new temporary directory), named after each step.
#
# Usage: tools/toolkit_gallery/drive_under_xvfb.sh BUILD_DIR [OUT_DIR] [IDLE_SECONDS]
# Needs Xvfb, xdotool and ImageMagick (import, convert, compare).
set -euo pipefail

build=${1:?"usage: $0 BUILD_DIR [OUT_DIR] [IDLE_SECONDS]"}
out=${2:-$(mktemp -d)}
idle_seconds=${3:-20}
gallery_dir=$(cd "$build/tools/toolkit_gallery" && pwd)
mkdir -p "$out"
scale=2
source "$(dirname "$0")/../xvfb_drive_common.sh"
xvfb_start "$out/xvfb.log"
app_start "$gallery_dir" "$out/gallery.out" ./toolkit_gallery

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.1; }
tap() { at "$1" "$2"; click; sleep 0.3; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
# The clock of the window at (10, 8): columns 262..293, rows 9..19 of the picture.
clock_box="rectangle $((262 * scale)),$((9 * scale)) $((294 * scale - 1)),$((20 * scale - 1))"

# 1. The window as first shown, pointer in the corner, against the headless picture.
at 312 194
sleep 0.5
shot 01_first
(cd "$gallery_dir" && ./toolkit_gallery --snapshot "$out/headless.png" >/dev/null)
convert "$out/01_first.png" -fill black -draw "$clock_box" "$out/01_first_noclock.png"
convert "$out/headless.png" -fill black -draw "$clock_box" "$out/headless_noclock.png"
differing=$(compare -metric AE "$out/01_first_noclock.png" "$out/headless_noclock.png" \
  "$out/01_difference.png" 2>&1 || true)
echo "window against the headless snapshot: $differing differing pixels (clock left out)"
failed=0
[ "$differing" = 0 ] || { echo "FAIL the window differs from the headless picture"; failed=1; }

# 2. Idle CPU of the open window.
ticks_per_second=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
before=$(cpu)
sleep "$idle_seconds"
after=$(cpu)
echo "idle CPU over ${idle_seconds} s: $(awk -v a="$before" -v b="$after" -v t="$ticks_per_second" \
  -v s="$idle_seconds" 'BEGIN { printf "%.2f", (b - a) / t / s * 100 }') % of one core"

# 3. Every control.
tap 40 30                                    # "Press me"
tap 40 56                                    # the name field ...
xdotool type --delay 80 ' & co'              # ... typing ...
xdotool key BackSpace BackSpace BackSpace     # ... and editing
xdotool type --delay 80 'Co'
xdotool key Return
sleep 0.3
at 111 66; xdotool mousedown 1; sleep 0.6; xdotool mouseup 1; sleep 0.2  # hold the increase arrow
tap 30 126                                   # "Snap to grid"
tap 118 163                                  # "BLK"
tap 190 50                                   # "Green" in the select list
tap 300 166                                  # the notes' down arrow
tap 100 90                                   # the colour strip
at 150 178; xdotool key F3; sleep 0.5
shot 02_controls
at 40 30; xdotool key F1; sleep 0.6          # help on "Press me"
shot 03_help
xdotool key Escape; sleep 0.4
shot 04_help_closed
xdotool key F2; sleep 0.4                    # the hot key

# 4. Drag the window by its title bar, then try to drag it off the left edge.
at 60 12; xdotool mousedown 1; sleep 0.1
for step in "56 11" "52 10" "48 9" "44 8" "40 7"; do at $step; done
xdotool mouseup 1; sleep 0.3
at 316 196; sleep 0.3
shot 05_dragged
at 60 7; xdotool mousedown 1; sleep 0.1
for step in "40 7" "20 7" "5 7" "0 7"; do at $step; done
xdotool mouseup 1; sleep 0.3
at 316 196; sleep 0.3
shot 06_left_edge

# 5. Alt-X ends it.
at 150 100
xdotool keydown alt; xdotool key x; xdotool keyup alt
app_wait_end 30 || { echo "Alt-X did not end the gallery"; exit 1; }
wait "$app_pid" && status=0 || status=$?
app_pid=
echo "Alt-X ended the gallery with status $status; screenshots in $out"
exit $((failed || status))
