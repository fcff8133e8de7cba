#!/usr/bin/env bash
# Runs Pixtor in a real window on a private Xvfb display and drives the Text editor and the
# Palette editor as a person would, with xdotool: text typed onto the picture in the shipped
# latrus3.fnt and in a 12 x 16 font rendered from DejaVu Sans Mono with ImageMagick (a font not
# made by Pixtor), with a new line, a wrap at the right edge and Cyrillic letters; F2 from the
# Text editor; colours changed with held spinner arrows, committed by a pick and saved as PAL;
# a change kept when the window closes, and one given up with F12. The saved files are then compared with models of the file layouts
# (text_palette_model.py). Screenshots go to OUT_DIR (default: a new temporary directory).
#
# Usage: tools/pixtor_drive/drive_text_palette.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool, ImageMagick and python3.
set -euo pipefail

build=$(cd "${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}" && pwd)
out=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
model() { python3 "$here/text_palette_model.py" "$@"; }
pixtor_dir="$build/apps/pixtor"
mkdir -p "$out"
work=$(mktemp -d)
mkdir "$work/fonts"
cp "$pixtor_dir/latrus3.fnt" "$work/fonts/"
model makefont "$work/fonts/dejavu.fnt"
cp "$work/fonts/"*.fnt "$out/"
printf '[Options]\r\nBLKPath=%s/\r\nFNTPath=%s/fonts/\r\n' "$work" "$work" >"$work/kelvo.ini"

scale=2
source "$here/../xvfb_drive_common.sh"
remove_on_exit "$work"
xvfb_start "$out/xvfb.log"
app_start "$work" "$out/pixtor.out" "$pixtor_dir/pixtor"

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.15; }
tap() { at "$1" "$2"; click; sleep 0.4; }
right() { click 3; sleep 0.4; }
hold() { at "$1" "$2"; xdotool mousedown 1; sleep "$3"; xdotool mouseup 1; sleep 0.3; }
key() { xdotool key "$@"; sleep 0.4; }
type_text() { xdotool type --delay 90 "$1"; sleep 0.4; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
# The colour the display shows at picture pixel (x, y), as "r,g,b".
shown() {
  import -window root -crop "1x1+$((X + scale * $1))+$((Y + scale * $2))" +repage -depth 8 txt:- |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# The File window's name field: empty it, type a name, keep it.
file_name() {
  tap 100 51; key End
  for _ in $(seq 20); do xdotool key BackSpace; done
  type_text "$1"; key Return
}

key Escape                                   # the About window
# --- Text editor, the shipped font: its name is offered, the sample box loads it ---
tap 105 18
shot 01_text_editor
tap 252 97
shot 02_latrus_loaded
tap 235 69                                   # "Texting"
at 20 140
type_text 'Hello, мир! 866'
click; sleep 0.4                             # one new line per click
type_text 'ok'
at 300 150
type_text 'wrap'                             # "ap" goes to the next line
right
cat >"$out/run1.json" <<EOF
[{"font": "$work/fonts/latrus3.fnt", "step": [8, 8], "start": [20, 140],
  "keys": ["H","e","l","l","o",","," ","м","и","р","!"," ","8","6","6","click","o","k"]},
 {"font": "$work/fonts/latrus3.fnt", "step": [8, 8], "start": [300, 150],
  "keys": ["w","r","a","p"]}]
EOF
shot 03_latrus_typed
# --- the font made elsewhere, chosen in the list ---
row=$(model listrow "$work/fonts" dejavu.fnt)
tap 50 $((59 + 10 * row))
tap 150 70                                   # leave the list
tap 252 97
shot 04_dejavu_loaded
tap 235 69
at 10 165
type_text 'Pix 16 Жж'
right
sed 's/\]$/,/' "$out/run1.json" >"$out/run2.json"
cat >>"$out/run2.json" <<EOF
 {"font": "$work/fonts/dejavu.fnt", "step": [12, 16], "start": [10, 165],
  "keys": ["P","i","x"," ","1","6"," ","Ж","ж"]}]
EOF
shot 05_dejavu_typed
key_writes "$work/newpage.blk" F2            # the picture as the screen shows it
cp "$work/newpage.blk" "$out/f2.blk"
key Escape                                   # close: the screen goes into the picture
open_file_window; save_to "$work/newpage.blk"; key Escape
cp "$work/newpage.blk" "$out/saved.blk"
shot 06_saved

# --- Palette editor ---
open_file_window; file_name before.pal; save_to "$work/before.pal"; key Escape
read -r tx ty < <(model textpixel "$out/run1.json")
before_colour=$(shown "$tx" "$ty")
tap 142 18
shot 07_palette_editor
hold 205 70 4.5                              # Red up to 63
tap 60 80
hold 195 100 4.5                             # Blue down to 0
tap 60 80
edited_colour=$(shown "$tx" "$ty")
shot 08_palette_edited
tap 111 113                                  # pick colour 20: the edits are committed
shot 09_picked
key Escape
open_file_window; file_name edited.pal; save_to "$work/edited.pal"; key Escape
tap 142 18
tap 195 85; tap 195 85; tap 195 85           # Green of colour 20 three down
tap 60 80
shot 10_kept
key Escape                                   # closing keeps what the screen shows
open_file_window; file_name after.pal; save_to "$work/after.pal"; key Escape
tap 142 18
tap 205 70; tap 205 70                       # Red of colour 20 two up
tap 60 80
key F12                                      # the picture's own colours again: given up
shot 11_given_up
key Escape
open_file_window; file_name given_up.pal; save_to "$work/given_up.pal"; key Escape
cp "$work"/*.pal "$out/"

# --- Alt-X, and "No" in the Information window ---
at 150 100
xdotool keydown alt; xdotool key x; xdotool keyup alt; sleep 0.5
tap 204 100
app_wait_end 30 || { echo "Pixtor did not end"; exit 1; }
wait "$app_pid" && status=0 || status=$?
app_pid=

failed=0
echo "text colour on the display: $before_colour before the edit, $edited_colour after it"
[ "${edited_colour%%,*}" = 255 ] && [ "${edited_colour##*,}" = 0 ] || failed=1
model checkblk "$out/f2.blk" "$out/run2.json" || failed=1
model checkblk "$out/saved.blk" "$out/run2.json" || failed=1
model checkpal "$out/before.pal" "$out/edited.pal" 10 63 = 0 || failed=1
model checkpal "$out/edited.pal" "$out/after.pal" 20 = -3 = || failed=1
cmp "$out/after.pal" "$out/given_up.pal" && echo "given_up.pal: the change given up is not in it" ||
  failed=1
cmp "$work/fonts/latrus3.fnt" "$pixtor_dir/latrus3.fnt" && cmp "$work/fonts/dejavu.fnt" \
  "$out/dejavu.fnt" && echo "the font files are untouched" || failed=1
echo "Pixtor ended with status $status; screenshots and files in $out"
exit $failed
