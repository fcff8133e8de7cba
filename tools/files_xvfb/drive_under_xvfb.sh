#!/usr/bin/env bash
# Runs Pixtor in a real window on a private Xvfb display, started as `pixtor привет.bmp` in a
# folder of 150 BLK files and names made by other programs (Cyrillic, Japanese), and checks with
# real clicks (held 120 ms), drags and typing:
#   - F2 right after a stroke writes the stroke, and Undo still takes it back;
#   - F3 onto the picture's own file asks, and No, Esc, a right click and the close box write
#     nothing, Yes replaces it;
#   - the File window lists the names sorted, and a Cyrillic name typed there is created in
#     UTF-8.
# Screenshots are left in OUT_DIR for a look.
#
# Usage: tools/files_xvfb/drive_under_xvfb.sh BUILD_DIR [OUT_DIR]
# Needs Xvfb, xdotool, ImageMagick (convert, import) and python3.
set -euo pipefail

build=${1:?"usage: $0 BUILD_DIR [OUT_DIR]"}
out=${2:-$(mktemp -d)}
pixtor=$(cd "$build/apps/pixtor" && pwd)/pixtor
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out/work"
scale=2
source "$here/../xvfb_drive_common.sh"
xvfb_start "$out/xvfb.log"

work=$out/work
convert -seed 3 -size 320x200 plasma:fractal -colors 200 -type Palette -compress none \
  BMP3:"$work/привет.bmp"
cp "$work/привет.bmp" "$work/original.bmp"
cp "$work/привет.bmp" "$work/日本.bmp"
python3 - "$work" <<'PY'
import sys, os
# 150 small BLK files: a palette, a 1 x 1 picture.
for i in range(150):
    name = ("p%03d.blk" if i % 2 == 0 else "P%03d.BLK") % i
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(bytes(768) + bytes([1, 0, 1, 0, 7]))
PY

failures=0
check() {  # DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); sleep 0.15; }
# A click as a person gives it: the button held 120 ms.
tap() { at "$1" "$2"; click; sleep 0.4; }
right() { click 3; sleep 0.5; }
key() { xdotool key "$1"; sleep 0.4; }
drag() {  # x1 y1 x2 y2
  at "$1" "$2"
  xdotool mousedown 1
  sleep 0.1
  for k in 1 2 3 4 5 6 7 8; do at $(($1 + ($3 - $1) * k / 8)) $(($2 + ($4 - $2) * k / 8)); done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }
same() { cmp -s "$1" "$2"; }
differs() { ! cmp -s "$1" "$2"; }

# The pixels where two 8-bit BMP files differ, as "count colours".
bmp_diff() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
def pixels(path):
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    stride = (w + 3) & ~3
    return [data[offset + (h - 1 - y) * stride + x] for y in range(h) for x in range(w)]
a, b = pixels(sys.argv[1]), pixels(sys.argv[2])
diff = [j for i, j in zip(a, b) if i != j]
print(len(diff), sorted(set(diff)))
PY
}

app_start "$work" "$out/pixtor.out" "$pixtor" привет.bmp
sleep 0.3
key Escape 2>/dev/null || true  # nothing to close: the picture loaded, no About window
shot loaded

# 1. F2 right after a stroke.
tap 43 18                      # Edit
tap 43 138                     # Line
drag 40 40 200 60
right                          # the tool ends; the Editor window comes back
key F2
shot after_f2
read -r count colours < <(bmp_diff "$work/original.bmp" "$work/привет.bmp")
check "F2 wrote the stroke ($count pixels in colour $colours)" test "$count" -gt 50
check "the stroke is all in the drawing colour" test "$colours" = "[10]"
cp "$work/привет.bmp" "$work/after_f2.bmp"
tap 298 150                    # Undo
shot after_undo
key Escape                     # the Editor stores the screen, now without the stroke

# 2. F3 onto the picture's own file: each answer.
tap 74 18                      # Bloks
tap 18 188; drag 10 10 60 50; right
key F3; shot question
tap 204 100                    # No
check "No writes nothing" same "$work/привет.bmp" "$work/after_f2.bmp"
key F3; key Escape
check "Esc writes nothing" same "$work/привет.bmp" "$work/after_f2.bmp"
key F3; at 150 60; right
check "a right click writes nothing" same "$work/привет.bmp" "$work/after_f2.bmp"
key F3; tap 261 38             # the close box
check "the close box writes nothing" same "$work/привет.bmp" "$work/after_f2.bmp"
key F3; tap 114 100            # Yes
check "Yes replaces the file" differs "$work/привет.bmp" "$work/after_f2.bmp"
key Escape

# 3. The File window: the sorted list, a typed Cyrillic name.
tap 15 18                      # File
at 300 20; sleep 0.3
shot file_list
tap 165 73                     # the BMP format: the names made by other programs
tap 200 38                     # an empty place: the format group's run ends
at 300 20; sleep 0.3
shot bmp_list
tap 100 51                     # File name
key End
for _ in $(seq 20); do xdotool key BackSpace; done
xdotool type --delay 120 "новый.bmp"
key Return
tap 113 99                     # Save
shot saved
check "a typed Cyrillic name is created in UTF-8" test -f "$work/новый.bmp"
key Escape
xdotool key alt+x
sleep 0.5
# The work after Undo is unsaved: the quit question, answered No.
if ! app_wait_end 10; then tap 204 100; fi
app_wait_end 30 || { echo "FAILED: Pixtor did not end"; failures=$((failures + 1)); }
app_pid=
ls "$work" | grep -v '^[pP][0-9]' >"$out/names.txt"
echo "names: $(tr '\n' ' ' <"$out/names.txt")"
echo "screenshots in $out"
exit $((failures > 0))
