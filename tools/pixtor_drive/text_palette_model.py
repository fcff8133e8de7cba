#!/usr/bin/env python3
"""Helpers of drive_text_palette.sh, independent of Pixtor's own code.

  makefont OUT.fnt                 a 12 x 16 large-form FNT font rendered from DejaVu Sans Mono
                                   with ImageMagick (code page 866 letters, digits and signs)
  listrow DIR NAME                 the row of NAME in the Text editor's font list of DIR (the
                                   directory's own order, names holding ".fnt" or ".FNT")
  textpixel RUNS.json               the first pixel of the typing runs' text, as "x y"
  checkblk FILE.blk RUNS.json      compares a saved BLK picture with the typing runs' model
  checkpal BEFORE.pal AFTER.pal INDEX R G B
                                   AFTER is BEFORE with entry INDEX = (R, G, B); a value may be
                                   '=' to keep BEFORE's, or -N or +N to change it by N
A typing run is {"font": path, "step": [sx, sy], "start": [x, y], "keys": [...]} where each
key is a one-character string (typed) or "click" (a new line).
"""

import json
import os
import subprocess
import sys

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FORE = 10
PAPER = 0


def render_glyph(ch, width=12, height=16):
    text = {"%": "%%", "\\": "\\\\", "@": "\\@"}.get(ch, ch)
    pbm = subprocess.run(
        ["convert", "-size", f"{width}x{height}", "xc:white", "-font", DEJAVU, "-pointsize", "15",
         "-fill", "black", "-gravity", "center", "-annotate", "+0+0", text, "-threshold", "50%",
         "pbm:-"],
        check=True, capture_output=True).stdout
    # P4: header "P4\n12 16\n", then rows of ceil(width / 8) bytes, leftmost pixel in bit 7.
    header_end = pbm.index(b"\n", pbm.index(b"\n") + 1) + 1
    data = pbm[header_end:]
    row_bytes = (width + 7) // 8
    rows = []
    for r in range(height):
        bits = int.from_bytes(data[r * row_bytes:(r + 1) * row_bytes], "big")
        bits <<= 16 - 8 * row_bytes  # leftmost pixel in bit 15
        rows.append(bits & 0xFFFF)
    return rows


def makefont(out):
    width, height = 12, 16
    glyphs = bytearray(8192)
    for code in range(33, 256):
        ch = bytes([code]).decode("cp866")
        if not ch.isprintable() or 0x2500 <= ord(ch) <= 0x25FF:
            continue  # box drawing and shades stay blank
        for r, bits in enumerate(render_glyph(ch)):
            # Large form: one little-endian word per row, the leftmost pixel in bit 15.
            glyphs[32 * code + 2 * r] = bits & 0xFF
            glyphs[32 * code + 2 * r + 1] = bits >> 8
    with open(out, "wb") as f:
        f.write(bytes([width, height]) + glyphs)


def listrow(directory, name):
    names = [n for n in os.listdir(directory)
             if os.path.isfile(os.path.join(directory, n)) and not n.startswith(".")
             and (".fnt" in n or ".FNT" in n)]
    print(names.index(name) + 1)


def glyph_bits(font, code, r):
    width, height = font[0], font[1]
    if width > 8 or height > 8:
        at = 2 + 32 * code + 2 * r
        return font[at] | font[at + 1] << 8, 16
    return font[2 + 8 * code + r], 8


def model(runs):
    screen = [PAPER] * 64000
    for run in runs:
        font = open(run["font"], "rb").read()
        sx, sy = run["step"]
        x, y = run["start"]
        for key in run["keys"]:
            if key == "click":
                y += sy
                x, y = (1, 1) if y >= 200 else (1, y)
                continue
            if x + sx >= 320:
                x, y = 1, min(y + sy, 199)
            code = key.encode("cp866")[0]
            for r in range(font[1]):
                bits, columns = glyph_bits(font, code, r)
                for k in range(columns):
                    px, py = x + 1 + k, y + 1 + r
                    if bits >> (columns - 1 - k) & 1 and 0 <= px < 320 and 0 <= py < 200:
                        screen[py * 320 + px] = FORE
            x = min(x + sx, 319)
    return screen


def checkblk(blk, runs_file):
    data = open(blk, "rb").read()
    width = data[768] | data[769] << 8
    height = data[770] | data[771] << 8
    if (width, height) != (320, 200) or len(data) != 772 + 64000:
        print(f"{blk}: {width} x {height}, {len(data)} bytes")
        return 1
    expected = model(json.load(open(runs_file)))
    got = data[772:]
    wrong = [i for i in range(64000) if got[i] != expected[i]]
    lit = sum(1 for v in expected if v == FORE)
    print(f"{blk}: {lit} text pixels expected, {len(wrong)} pixels differ"
          + ("".join(f" ({i % 320},{i // 320}) {got[i]} not {expected[i]}" for i in wrong[:5])))
    return 1 if wrong else 0


def checkpal(before_file, after_file, index, r, g, b):
    before = bytearray(open(before_file, "rb").read())
    after = open(after_file, "rb").read()
    index = int(index)

    def value(text, old):
        if text == "=":
            return old
        if text[0] in "+-":
            return old + int(text)
        return int(text)

    values = [value(v, before[3 * index + k]) for k, v in enumerate((r, g, b))]
    before[3 * index:3 * index + 3] = bytes(values)
    same = bytes(before) == after and len(after) == 768
    print(f"{after_file}: {'as expected' if same else 'DIFFERS'} (entry {index} = {values})")
    return 0 if same else 1


def main(args):
    if args[0] == "makefont":
        makefont(args[1])
    elif args[0] == "listrow":
        listrow(args[1], args[2])
    elif args[0] == "checkblk":
        return checkblk(args[1], args[2])
    elif args[0] == "checkpal":
        return checkpal(*args[1:])
    elif args[0] == "textpixel":
        # The first screen pixel of a run's text: "x y".
        screen = model(json.load(open(args[1])))
        i = screen.index(FORE)
        print(i % 320, i // 320)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
