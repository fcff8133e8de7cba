#!/usr/bin/env bash
# Drives Pixtor's Font editor in a real window on a private Xvfb display, as a person would, with
# xdotool: fonts loaded through the File window (the shipped latrus3.fnt and px.fnt, and a large
# 16 x 16 font made by tools/fontgen), glyph cells clicked, held, dragged and toggled from the
# keyboard, the code and size spinners clicked, "Clear", the close box, saves through the File
# window and with F2. Each saved file is then compared byte for byte with what the FNT layout
# says the edits make. Screenshots go to OUT_DIR (default: a new temporary directory).
#
# Usage: tools/font_editor_drive/drive_under_xvfb.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool, ImageMagick's import and Python 3.
set -euo pipefail

build=$(cd "${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}" && pwd)
out=${2:-$(mktemp -d)}
mkdir -p "$out"
work=$(mktemp -d)
scale=2
source "$(dirname "$0")/../xvfb_drive_common.sh"
remove_on_exit "$work"
xvfb_start "$out/xvfb.log"

# The fonts to edit: copies of the shipped ones, and a large font from a text-art source.
cp "$build/apps/pixtor/latrus3.fnt" "$work/latrus3.fnt"
cp "$build/apps/pixtor/px.fnt" "$work/px_copy.fnt"
python3 - "$work/big.txt" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write("width 16 height 16\n")
    for code in range(256):
        f.write(f"char {code}\n")
        for r in range(16):
            # Code 0 is blank; the others a diagonal pattern that differs from code to code.
            row = "".join("#" if code and (r * 3 + c + code) % 7 == 0 else "." for c in range(16))
            f.write(row + "\n")
PY
"$build/tools/fontgen/fontgen" "$work/big.fnt" "$work/big.txt"
for f in latrus3.fnt px_copy.fnt big.fnt; do cp "$work/$f" "$work/$f.orig"; done

app_start "$work" "$out/pixtor.out" "$build/apps/pixtor/pixtor"

# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.15; }
tap() { at "$1" "$2"; click; sleep 0.4; }
hold() { at "$1" "$2"; xdotool mousedown 1; sleep "$3"; xdotool mouseup 1; sleep 0.4; }
drag() {
  at "$1" "$2"; xdotool mousedown 1; sleep 0.2
  for x in $(seq "$1" 5 "$3"); do at "$x" "$4"; done
  xdotool mouseup 1; sleep 0.4
}
key() { xdotool key "$@"; sleep 0.3; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
# The Font editor at (60, 50): grid cell (c, r), its buttons and spinner arrows.
cell() { echo $((66 + 5 * $1)) $((67 + 5 * $2)); }
tap_cell() { tap $(cell "$1" "$2"); }
empty=(160 120)
clear_button=(239 95)
size_x_down=(240 109)
code_up=(250 139)
close_box=(250 55)

file_load() {  # name
  open_file_window
  tap 100 51; key End; for _ in $(seq 20); do xdotool key BackSpace; done
  xdotool type --delay 60 "$1"; key Return
  tap 113 84                     # "Load"
  key Escape
}
file_save() {  # name
  open_file_window
  tap 100 51; key End; for _ in $(seq 20); do xdotool key BackSpace; done
  xdotool type --delay 60 "$1"; key Return
  save_to "$work/$1"
  key Escape
}
font_editor() { tap 179 18; }

key Escape  # the About window
# 1. latrus3.fnt: cells (0, 0) and (7, 7) of code 0, one step of the code, cell (3, 3) there,
#    "Clear" on code 65 is left for the headless tests; saved through the File window.
file_load latrus3.fnt
font_editor
tap_cell 0 0
tap_cell 7 7
tap_cell 9 3                     # past the small form's 8 x 8: not stored
tap "${code_up[@]}"
tap "${empty[@]}"                # ends the spinner's run
tap_cell 3 3
at "${empty[@]}"; sleep 0.3; shot 01_latrus3_edited
tap "${close_box[@]}"
file_save latrus3_out.fnt

# 2. px.fnt (6 x 8): the Enter key on cell (1, 1); a click on cell (0, 2) leaves the grid's
#    loop running for the keys, Right, Space, Right, Space, Space (cells 1, 2, 3), and Esc ends
#    the loop; then F2 writes the font image under its own name.
file_load px_copy.fnt
font_editor
at $(cell 1 1); key Return
tap $(cell 0 2)
key Right; key space; key Right; key space; key space; key Escape
at "${empty[@]}"; sleep 0.3; shot 02_px_edited
key_writes "$work/px_copy.fnt" F2
key Escape

# 3. The large font: row 0 cells 0, 7, 8, 15 clicked, a one-second hold on (5, 5), a drag along
#    row 10 from cell 0 to cell 10, then size X one down (16 -> 15) and F2.
file_load big.fnt
font_editor
tap_cell 0 0; tap_cell 7 0; tap_cell 8 0; tap_cell 15 0
hold $(cell 5 5) 1.0
tap "${empty[@]}"                # the grid loop runs on after a held press
drag $(cell 0 10) $((66 + 50)) $((67 + 50))
tap "${empty[@]}"
tap "${size_x_down[@]}"
tap "${empty[@]}"
key_writes "$work/big.fnt" F2
at "${empty[@]}"; sleep 0.3; shot 03_big_edited
key Escape

key alt+x
sleep 0.5
shot 04_information
tap 204 100                      # "No": the work is not saved
app_wait_end 50 || true
app_pid=

python3 - "$work" <<'PY'
import sys, os
work = sys.argv[1]
def read(name):
    with open(os.path.join(work, name), "rb") as f:
        return bytearray(f.read())
def check(label, got, want):
    if got == want:
        print(f"{label}: {len(got)} bytes, as the layout says")
        return True
    diffs = [i for i in range(max(len(got), len(want)))
             if i >= len(got) or i >= len(want) or got[i] != want[i]]
    print(f"{label}: DIFFERS ({len(got)} vs {len(want)} bytes) at {diffs[:20]}")
    for i in diffs[:8]:
        g = got[i] if i < len(got) else None
        w = want[i] if i < len(want) else None
        print(f"   byte {i}: got {g} want {w}")
    return False
ok = True

# 1. Code 0's rows 0 and 7, and row 3 of code 1, which one click on the code's arrow reached.
orig = read("latrus3.fnt.orig")
got = read("latrus3_out.fnt")
want = bytearray(orig)
want[2 + 0] ^= 0x80
want[2 + 7] ^= 0x01
code = 1
want[2 + 8 * code + 3] ^= 0x10
ok &= check("latrus3_out.fnt", got, want)
ok &= check("latrus3.fnt untouched", read("latrus3.fnt"), orig)

# The code stays where step 1 left it for the whole run.
# 2. px: row 1 cell 1 toggled; row 2 cells 0..3 toggled.
orig = read("px_copy.fnt.orig")
want = bytearray(orig)
want[2 + 8 * code + 1] ^= 0x40
want[2 + 8 * code + 2] ^= 0xF0
ok &= check("px_copy.fnt (F2)", read("px_copy.fnt"), want)

# 3. big: size X one below 16 (one click on its arrow); in the glyph, row 0 cells 0, 7, 8, 15
#    toggled (word 8181h, bytes 81 81), row 5 cell 5 (word 0400h, bytes 00 04), and row 10
#    cells 0..10 given the state the first of them took.
orig = read("big.fnt.orig")
got = read("big.fnt")
want = bytearray(orig)
want[0] = 15
base = 2 + 32 * code
want[base + 0] ^= 0x81
want[base + 1] ^= 0x81
want[base + 11] ^= 0x04
row10 = want[base + 20] | want[base + 21] << 8
row10 = row10 | 0xFFE0 if not row10 & 0x8000 else row10 & ~0xFFE0
want[base + 20], want[base + 21] = row10 & 0xFF, row10 >> 8
ok &= check("big.fnt (F2)", got, want)
sys.exit(0 if ok else 1)
PY
echo "screenshots in $out"
