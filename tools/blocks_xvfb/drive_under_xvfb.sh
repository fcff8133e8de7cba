#!/usr/bin/env bash
# Runs Pixtor in a real window on a private Xvfb display and uses the Blocks manipulator, Rotate
# Block and Colour Replace as a person would, with xdotool, on a picture made by ImageMagick:
# real drags, clicks held 60 to 250 ms, right clicks that end the tools. Each
# session saves the picture through the File window and ends with Alt-X; replay_blocks.py then
# replays what was done on the original picture with independent models and compares every
# pixel of the saved file.
#
# Usage: tools/blocks_xvfb/drive_under_xvfb.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool, ImageMagick (convert, import) and python3.
set -euo pipefail

build=${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}
out=${2:-$(mktemp -d)}
pixtor=$(cd "$build/apps/pixtor" && pwd)/pixtor
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
scale=2
source "$here/../xvfb_drive_common.sh"
xvfb_start "$out/xvfb.log"

convert -seed 7 -size 320x200 plasma:fractal -colors 240 -type Palette -compress none \
  BMP3:"$out/original.bmp"

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.15; }
tap() { at "$1" "$2"; click; sleep 0.4; }
right() { click 3; sleep 0.5; }
drag() {  # x1 y1 x2 y2: press, move in eight steps, release
  at "$1" "$2"
  xdotool mousedown 1
  sleep 0.1
  for k in 1 2 3 4 5 6 7 8; do
    at $(($1 + ($3 - $1) * k / 8)) $(($2 + ($4 - $2) * k / 8))
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
log() { echo "$*" >>"$ops"; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$session-$1.png"; }

# The windows at their start positions: the menu bar (0, 0), the Editor (0, 120), the Blocks
# manipulator (0, 170), Rotate Block and Colour Replace (0, 160), the File window (0, 0).
start_session() {
  session=$1
  ops=$out/$session.ops
  : >"$ops"
  mkdir -p "$out/$session"
  cp "$out/original.bmp" "$out/$session/work.bmp"
  app_start "$out/$session" "$out/$session.out" "$pixtor" work.bmp
  sleep 0.2  # 0.7 s in all: the picture is on the screen before the first click
}

end_session() {
  open_file_window
  save_to "$out/$session/work.bmp"
  xdotool key Escape; sleep 0.3
  xdotool key alt+x
  wait "$app_pid" || true
  app_pid=
  local result status=0
  result=$(python3 "$here/replay_blocks.py" "$out/original.bmp" "$out/$session/work.bmp" \
    "$ops") || status=$?
  echo "$session: $result"
  [ "$status" -eq 0 ] || failures=$((failures + 1))
}
failures=0

# 1. Block, Copy, Sprite, the mirrors and Resize.
start_session pastes
tap 43 18                        # Edit
tap 275 167; tap 50 30           # the ForeColour box, then a pixel of the picture
log fore_at 50 30
xdotool key Escape; sleep 0.3
tap 74 18                        # Bloks
tap 18 188; drag 100 50 40 20; right; log cut 100 50 40 20
tap 49 188; tap 200 120; log paste 200 120; tap 300 190; log paste 300 190; right
tap 21 198; tap 150 140; log sprite 150 140; tap 310 195; log sprite 310 195; right
tap 172 188; log hmirror; tap 20 120; log paste 20 120; right
tap 218 188; log vmirror; tap 250 10; log paste 250 10; right
tap 83 188; drag 230 170 170 110; log stretch 230 170 170 110; right
shot before_close
xdotool key Escape; sleep 0.3
end_session

# 2. Rotate: a paste, then a quarter turn about the block's corner, a new centre, the step down
# to 3 and one more turn (93 degrees: holes), shown on the picture with the paste.
start_session rotate
tap 74 18
tap 18 188; drag 100 60 129 79; right; log cut 100 60 129 79
tap 49 188; tap 200 100; log paste 200 100; right
tap 261 188                      # Rotate
for _ in 1 2 3 4 5 6 7 8 9; do tap 75 179; done   # "+": 10 degrees a click
log rotate 100 60 90
shot quarter
tap 185 179; tap 160 100         # Centre, then the new centre
for _ in 1 2 3 4 5 6 7; do tap 160 179; done      # the step's "-": 10 down to 3
tap 75 179
log rotate 160 100 93
shot turned
xdotool key Escape; sleep 0.3
xdotool key Escape; sleep 0.3
end_session

# 3. Colour Replace: the colour to replace picked from the picture at the selection's
# bottom-right corner, which is replaced too, the new one from the strip.
start_session replace
tap 74 18
tap 18 188; drag 30 30 200 150; right; log cut 30 30 200 150
tap 126 188                      # Replace
tap 300 183; tap 200 150         # the source colour box, then a pixel of the picture
tap $((4 + 4 * (77 % 64) + 2)) $((175 + 4 * (77 / 64) + 2))    # strip cell 77
tap $((4 + 4 * (200 % 64) + 2)) $((175 + 4 * (200 / 64) + 2))  # strip cell 200: only it shows
log fore 200
log replace 200 150
shot replaced
xdotool key Escape; sleep 0.3
xdotool key Escape; sleep 0.3
end_session
echo "$failures sessions differ from the model; screenshots and logs in $out"
[ "$failures" -eq 0 ]
