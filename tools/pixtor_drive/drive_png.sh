#!/usr/bin/env bash
# Runs Pixtor in a real window on a private Xvfb display and loads and saves PNG pictures through
# the File window as a person would, with xdotool: the BMP item lists a PNG made by ImageMagick,
# a click names it, Load shows it, and Save writes it as PNG and as BLK. The saved files are then
# checked against Viewcon's conversions of the same PNG. Screenshots go to OUT_DIR (default: a new
# temporary directory).
#
# Usage: tools/pixtor_drive/drive_png.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail

build=$(cd "${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}" && pwd)
out=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
pixtor_dir="$build/apps/pixtor"
viewcon="$build/apps/viewcon/viewcon"
mkdir -p "$out"
work=$(mktemp -d)
mkdir "$work/pics"
# A drawn 320 x 200 picture of 64 colours, 4 bits a pixel would not hold it: an 8-bit palette PNG.
convert -size 320x200 gradient:navy-orange \
  -fill '#20c040' -draw 'circle 90,100 90,40' -fill '#f0f0f0' -draw 'rectangle 180,30 290,90' \
  -fill black -draw 'line 0,199 319,0' +dither -colors 64 PNG8:"$work/pics/scene.png"
printf '[Options]\r\nBMPPath=%s/pics/\r\n' "$work" >"$work/kelvo.ini"

scale=2
source "$here/../xvfb_drive_common.sh"
remove_on_exit "$work"
xvfb_start "$out/xvfb.log"
app_start "$work" "$out/pixtor.out" "$pixtor_dir/pixtor"

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.15; }
# A click held 120 ms, as a person's is.
tap() { at "$1" "$2"; click; sleep 0.4; }
key() { xdotool key "$@"; sleep 0.4; }
type_text() { xdotool type --delay 90 "$1"; sleep 0.4; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
file_name() {
  tap 100 51; key End
  for _ in $(seq 20); do xdotool key BackSpace; done
  type_text "$1"; key Return
}

key Escape           # the About window
tap 15 18            # File
tap 165 73           # the BMP item: its directory, with the PNG listed
tap 200 38           # away from the group: the window is drawn again
shot 01_bmp_item_lists_png
tap 30 69            # the first row names the file
tap 200 38
tap 113 84           # Load
shot 02_png_loaded
file_name copy.png
tap 113 99           # Save
file_name scene.blk
tap 113 99           # Save
shot 03_saved
tap 113 114          # Quit
app_wait_end 50 || { echo "Pixtor did not end"; exit 1; }
app_pid=

status=0
for f in copy.png scene.blk; do
  [ -f "$work/pics/$f" ] || { echo "FAIL: $f was not written"; status=1; }
done
cp "$work/pics/"* "$out/"
# Viewcon's conversions of the PNG give the same picture and palette.
(cd "$work/pics" && "$viewcon" scene.png -b >/dev/null && mv scene.blk viewcon.blk &&
  "$viewcon" scene.png -v >/dev/null && mv scene.vga original.vga &&
  "$viewcon" copy.png -v >/dev/null)
cmp "$work/pics/viewcon.blk" "$out/scene.blk" || { echo "FAIL: the BLK differs"; status=1; }
cmp "$work/pics/original.vga" "$work/pics/copy.vga" || { echo "FAIL: the PNG differs"; status=1; }
# ImageMagick reads Pixtor's PNG as the same picture, to the 6 bits a colour the palette keeps.
convert "$out/copy.png" -depth 8 -fx 'floor(u*255/4)*4/255' ppm:"$work/copy.ppm"
convert "$work/pics/scene.png" -depth 8 -fx 'floor(u*255/4)*4/255' ppm:"$work/scene.ppm"
cmp "$work/copy.ppm" "$work/scene.ppm" || { echo "FAIL: ImageMagick reads another picture"; status=1; }
[ $status -eq 0 ] && echo "PNG load and save through the File window: ok (screenshots in $out)"
exit $status
