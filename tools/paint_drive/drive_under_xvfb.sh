#!/usr/bin/env bash
# Runs Pixtor in a real window on a private Xvfb display and checks the Paint tool as a person
# would use it, with xdotool: a box and a circle in colour 9, stray dots and a line of colour 10
# inside them, then Paint in colour 10 with clicks held 60 to 250 ms. The saved picture must have
# each area filled wholly, through the stray pixels, and nothing outside the outlines.
#
# Usage: tools/paint_drive/drive_under_xvfb.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool, ImageMagick's import and python3.
set -euo pipefail

build=${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}
out=${2:-$(mktemp -d)}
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

# The Editor's buttons at its start place (0, 120).
draw=(15 138); line=(43 138); box=(102 138); circle=(155 138); paint=(214 138)
back_box=(300 167)

key Escape                 # the About window
tap 43 18                  # "Edit"
# The outlines in colour 9: the BackColour box swaps ForeColour 10 and BackColour 9.
tap "${back_box[@]}"
tap "${box[@]}"; drag 40 30 200 150 6; rclick
tap "${circle[@]}"; drag 260 100 290 100 4; rclick
tap "${back_box[@]}"       # ForeColour 10 again, BackColour 9
# Stray pixels of colour 10 inside both outlines, and a line of it right across the box.
tap "${draw[@]}"; sleep 0.3
for p in "60 50" "61 50" "100 60" "150 120" "199 100" "41 140" "250 100" "265 90" "270 110"; do
  tap $p
done
rclick
tap "${line[@]}"; drag 41 90 199 90 6; rclick
shot 01_before_paint
# Paint: one click held about 120 ms in the box above the line, one in the circle, and a click on
# the outline, which fills nothing.
tap "${paint[@]}"; sleep 0.3
tap 80 40; tap 262 105; tap 40 60
rclick
shot 02_after_paint
key Escape                 # closes the Editor, which stores the screen
tap 15 18                  # "File"
tap 113 99                 # "Save": newpage.blk in Pixtor's directory
key Escape
xdotool keydown alt; xdotool key x; xdotool keyup alt
app_wait_end 30 || { echo "Alt-X did not end Pixtor"; exit 1; }
app_pid=
cp "$work/newpage.blk" "$out/newpage.blk"

python3 - "$out/newpage.blk" <<'PY'
import sys
from collections import deque
data = open(sys.argv[1], 'rb').read()
width, height = data[768] | data[769] << 8, data[770] | data[771] << 8
assert (width, height) == (320, 200), (width, height)
pixels = data[772:772 + 64000]
BORDER, FILL = 9, 10
def region(sx, sy):  # breadth-first through every pixel that is not the border colour
    seen = {(sx, sy)}
    queue = deque([(sx, sy)])
    while queue:
        x, y = queue.popleft()
        for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if 0 <= n[0] < 320 and 0 <= n[1] < 200 and n not in seen and \
                    pixels[n[1] * 320 + n[0]] != BORDER:
                seen.add(n)
                queue.append(n)
    return seen
box, ring = region(80, 40), region(262, 105)
assert len(box) == 159 * 119, f"the box's inside has {len(box)} pixels"
assert len(ring) < 3000, f"the circle's inside has {len(ring)} pixels: it leaked"
inside = box | ring
wrong = [(x, y) for (x, y) in inside if pixels[y * 320 + x] != FILL]
stray = [(i % 320, i // 320) for i, c in enumerate(pixels) if c == FILL and
         (i % 320, i // 320) not in inside]
print(f"box inside {len(box)} pixels, circle inside {len(ring)} pixels, "
      f"{len(wrong)} of them not filled, {len(stray)} pixels of colour 10 outside them")
sys.exit(1 if wrong or stray else 0)
PY
echo "screenshots in $out"
