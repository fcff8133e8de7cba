#!/usr/bin/env bash
# Runs Pixtor in a real window on a private Xvfb display and paints with the Editor and Magnify as
# a person would, with xdotool: clicks held 60 to 250 ms, real drags and very short clicks with
# every tool, the colour strip and the BackColour box, Magnify by mouse and keyboard, then "Save"
# in the File window.
# The saved picture is compared pixel by pixel with an independent model of what each step
# draws, and the CPU time Pixtor uses is measured while the Editor is idle, while a tool waits
# and while a line is dragged, in percent of one core.
#
# Every tool is started by a click on its button; the press on the button is never the tool's
# first press, so no button leaves a dot under itself.
#
# Usage: tools/editor_drive/drive_under_xvfb.sh BUILD_DIR [OUT_DIR] [SECONDS]
# Needs Xvfb, xdotool, ImageMagick's import and python3.
set -euo pipefail

build=${1:?"usage: $0 BUILD_DIR [OUT_DIR] [SECONDS]"}
out=${2:-$(mktemp -d)}
seconds=${3:-10}
pixtor=$(cd "$build/apps/pixtor" && pwd)/pixtor
mkdir -p "$out"
work=$(mktemp -d)
scale=3

source "$(dirname "$0")/../xvfb_drive_common.sh"
remove_on_exit "$work"
xvfb_start "$out/xvfb.log"
app_start "$work" "$out/pixtor.out" "$pixtor"

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.05; }
tap() { at "$1" "$2"; click; sleep 0.25; }
rclick() { click 3; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.3; }
drag() {  # x1 y1 x2 y2 moves
  at "$1" "$2"; xdotool mousedown 1; sleep 0.05
  for i in $(seq 1 "$5"); do at $(($1 + ($3 - $1) * i / $5)) $(($2 + ($4 - $2) * i / $5)); done
  sleep 0.05; xdotool mouseup 1; sleep 0.15
}
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
ticks_per_second=$(getconf CLK_TCK)
cpu_during() {  # label seconds: CPU of Pixtor over the next `seconds`
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
  sleep "$2"
  after=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
  echo "$1: $(awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$2" \
    'BEGIN { printf "%.2f", (b - a) / t / s * 100 }') % of one core over $2 s"
}

# The Editor's buttons at its start place (0, 120).
draw=(15 138); line=(43 138); eline=(74 138); box=(102 138); bar=(124 138); circle=(155 138)
arc=(186 138); paint=(214 138); figure=(251 138); lastic=(291 138); magnify=(24 150)
hbrush=(67 150); vbrush=(107 150); undo=(298 150); back_box=(300 167)

key Escape                 # the About window
tap 43 18                  # "Edit"
at 160 60
cpu_during "Editor idle" "$seconds"

tap "${line[@]}"
cpu_during "Line waiting for a press" "$seconds"
drag 20 30 90 70 8; rclick
tap "${eline[@]}"
at 250 100; xdotool mousedown 1; for p in "290 100" "290 80" "270 60"; do at $p; done
sleep 0.05; xdotool mouseup 1; sleep 0.15; rclick
tap "${box[@]}"; drag 100 10 140 40 5; rclick
tap "${bar[@]}"; drag 150 10 170 25 4; rclick
tap "${circle[@]}"; drag 60 60 75 60 3; rclick
tap "${arc[@]}"; drag 130 80 160 95 3; rclick
tap "${draw[@]}"; tap 5 5; tap 7 5; tap 9 5; rclick
tap "${lastic[@]}"; tap 315 195; rclick
tap "${hbrush[@]}"; tap 317 100; rclick
tap "${vbrush[@]}"; tap 5 197; rclick
tap "${figure[@]}"; tap 200 20; tap 260 30; tap 240 90; at 300 60; sleep 0.2; rclick
# An outline in colour 9 (the colours swapped through the BackColour box), then Paint inside it.
tap "${back_box[@]}"; tap "${box[@]}"; drag 20 80 60 110 4; rclick; tap "${back_box[@]}"
tap "${paint[@]}"; tap 40 95; rclick
# A strip pick: colour 77 for a Lastic square.
tap $((4 + 4 * 13 + 2)) $((159 + 4 * 1 + 2))
tap "${lastic[@]}"; tap 200 110; rclick
tap $((4 + 4 * 10 + 2)) $((159 + 2))          # colour 10 again, 77 as BackColour
# Two lines, then Undo takes the second away.
tap "${line[@]}"; drag 100 150 150 160 2; drag 100 170 150 190 2; rclick
tap "${undo[@]}"
# Very short clicks (press and release at once): the host shows the program one held sample,
# the press, so a rubber-band tool takes it and finds the button up at its first look: nothing is
# drawn. Held a moment, the click leaves the shape of a drag that did not move: one pixel for
# Line, Eline, Box and Bar, nothing for Circle and Arc.
zero_click() { at "$1" "$2"; xdotool click 1; sleep 0.4; }
short_press() { at "$1" "$2"; xdotool mousedown 1; sleep 0.05; xdotool mouseup 1; sleep 0.4; }
tap "${line[@]}"; zero_click 180 45; short_press 180 48; rclick
tap "${eline[@]}"; zero_click 185 45; short_press 185 48; rclick
tap "${box[@]}"; zero_click 190 45; short_press 190 48; rclick
tap "${bar[@]}"; sleep 0.3; zero_click 195 45; short_press 195 48; rclick
tap "${circle[@]}"; zero_click 200 45; short_press 200 48; rclick
tap "${arc[@]}"; zero_click 205 45; short_press 205 48; rclick
# Slow drags, one pixel a step, so that every position is sampled: Draw leaves the path, HBrush a
# stamp at every position of it.
tap "${draw[@]}"; sleep 0.3; drag 180 55 200 55 20; rclick
tap "${hbrush[@]}"; sleep 0.3; drag 180 60 190 60 10; rclick
shot 01_editor

# A drag for the CPU figure: the line follows the pointer round a circle.
tap "${line[@]}"
at 160 100; xdotool mousedown 1
moves=()
for i in $(seq 0 $((seconds * 100 + 200))); do
  x=$(awk -v i="$i" 'BEGIN { printf "%d", 160 + 80 * cos(i / 30) }')
  y=$(awk -v i="$i" 'BEGIN { printf "%d", 100 + 60 * sin(i / 30) }')
  moves+=(mousemove $((X + scale * x + 1)) $((Y + scale * y + 1)) sleep 0.01)
done
xdotool "${moves[@]}" &
mover=$!
sleep 0.5
cpu_during "Line dragged (about 100 pointer moves a second)" "$seconds"
wait "$mover"
at 160 100; xdotool mouseup 1; sleep 0.2; rclick   # the drag ends where it began: one pixel
tap "${undo[@]}"                                   # ... which Undo takes away

# Magnify: a press held on cell (0, 0) enters the grid loop; the keys paint cells 1 to 3 and
# (4, 1); Esc leaves the loop and a second Esc the window.
tap "${magnify[@]}"
at 62 18; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.2
for k in Right space Right space space Down Return Escape; do key "$k"; done
shot 02_magnify_keys
key Escape
# Magnify again, its preview chooses the area at (290, 180), which hangs past both edges: cell
# (29, 19) is the screen's last pixel, cell (30, 0) lies past the right edge. A click paints its
# cell.
tap "${magnify[@]}"
tap 29 30; sleep 0.3; at 290 180; sleep 0.3; click; sleep 0.5
for cell in "29 19" "30 0" "0 0"; do
  set -- $cell
  tap $((60 + 5 * $1 + 1)) $((16 + 5 * $2 + 1))
done
shot 03_magnify_edge
# Esc ends the grid's keyboard loop where a click left it running, and closes Magnify: the area
# goes back onto the screen. Magnify's grey column below its Undo shows while it is open.
key Escape
wait_rgb 30 100 '!195,195,195' 10 2>/dev/null || key Escape
wait_rgb 30 100 '!195,195,195' || { echo "Magnify did not close"; exit 1; }
key Escape                 # closes the Editor, which stores the screen
open_file_window
save_to "$work/newpage.blk"  # in Pixtor's directory
key Escape
xdotool keydown alt; xdotool key x; xdotool keyup alt
app_wait_end 30 || { echo "Alt-X did not end Pixtor"; exit 1; }
app_pid=
cp "$work/newpage.blk" "$out/newpage.blk"

python3 - "$out/newpage.blk" <<'PY'
import math, struct, sys
data = open(sys.argv[1], 'rb').read()
width, height = data[768] | data[769] << 8, data[770] | data[771] << 8
pixels = data[772:]
assert (width, height) == (320, 200), (width, height)
expected = [0] * 64000
def put(x, y, c):
    if 0 <= x < 320 and 0 <= y < 200: expected[y * 320 + x] = c
def line(x1, y1, x2, y2, c):  # Bresenham, drawn downwards, the step taken at an error >= 0
    if y1 > y2: x1, y1, x2, y2 = x2, y2, x1, y1
    dx, dy, sx = abs(x2 - x1), y2 - y1, 1 if x2 > x1 else -1
    x, y = x1, y1
    put(x, y, c)
    if dx > dy:
        e = 2 * dy - dx
        for _ in range(dx):
            if e >= 0: y += 1; e -= 2 * dx
            e += 2 * dy; x += sx; put(x, y, c)
    else:
        e = 2 * dx - dy
        for _ in range(dy):
            if e >= 0: x += sx; e -= 2 * dy
            e += 2 * dx; y += 1; put(x, y, c)
def rect(x1, y1, x2, y2, c):
    for y in range(min(y1, y2), max(y1, y2) + 1):
        for x in range(min(x1, x2), max(x1, x2) + 1): put(x, y, c)
def outline(x1, y1, x2, y2, c):
    for a, b, p, q in ((x1, y1, x2, y1), (x1, y1, x1, y2), (x2, y1, x2, y2), (x1, y2, x2, y2)):
        line(a, b, p, q, c)
def points(pixels_set, c):
    for x, y in pixels_set: put(x, y, c)
F, B = 10, 9
line(20, 30, 90, 70, F)
for x, y in ((290, 100), (290, 80), (270, 60)): line(250, 100, x, y, F)
outline(100, 10, 140, 40, F)
outline(150, 10, 170, 25, F); rect(151, 11, 169, 24, B)
for x in (5, 7, 9): put(x, 5, F)
rect(315, 195, 324, 204, F)
line(317, 100, 322, 100, F)
line(5, 197, 5, 202, F)
line(200, 20, 260, 30, F); line(260, 30, 240, 90, F)
outline(20, 80, 60, 110, B); rect(21, 81, 59, 109, F)
rect(200, 110, 209, 119, 77)
line(100, 150, 150, 160, F)
for x in range(4): put(x, 0, F)
put(4, 1, F)
put(319, 199, F); put(290, 180, F)
for x in (180, 185, 190, 195): put(x, 48, F)
for x in range(180, 201): put(x, 55, F)
for x in range(180, 196): put(x, 60, F)
# Circle and Arc: the quarter sweep of 2r + 1 steps of 45 / r degrees over a table of six sines
# per degree, all in 32-bit floats, offsets truncated, mirrored into the four quadrants.
def f32(v): return struct.unpack('f', struct.pack('f', v))[0]
sines = [f32(math.sin(i * 0.52359856615878863639 / 180)) for i in range(2701)]
def ellipse(cx, cy, rx, ry, c):
    r = max(rx, ry); step = f32(45 / r); angle = 0.0
    for _ in range(2 * r + 1):
        i = int(6 * angle)
        dx, dy = int(rx * sines[i]), int(ry * sines[i + 540])
        for x, y in ((cx + dx, cy + dy), (cx - dx, cy + dy), (cx + dx, cy - dy), (cx - dx, cy - dy)):
            put(x, y, c)
        angle = f32(angle + step)
ellipse(60, 60, 15, 15, F)
ellipse(130, 80, 30, 15, F)
differ = [(i % 320, i // 320, expected[i], pixels[i]) for i in range(64000) if expected[i] != pixels[i]]
print(f"saved picture against the model: {len(differ)} differing pixels", differ[:8])
sys.exit(1 if differ else 0)
PY
echo "screenshots and the saved picture in $out"
