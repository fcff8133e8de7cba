#!/usr/bin/env python3
"""Fixture pictures of the keep-work drive, and readers of what Pixtor saved, written from the
file layouts alone.

  bmp8 OUT PATTERN      a 320 x 200 BMP of 8 bits a pixel with the fixture palette
  bmp1 OUT              a 320 x 200 black-and-white BMP of 1 bit a pixel
  blk OUT PATTERN       a 320 x 200 BLK picture with the fixture palette
  pal OUT               a PAL file of the fixture palette
  palette-is FILE REF [INDEX CHANNEL DELTA]
                        FILE's palette (BMP, BLK or PAL) is REF's, with entry INDEX's CHANNEL
                        (r, g or b) DELTA steps up where given
  all-pixels FILE COLOUR
                        every pixel of the picture FILE is COLOUR; names column 319 and row 199
  font-is FILE REF [BYTE XOR]
                        the FNT FILE is REF with byte BYTE changed by XOR
  glyphs-blank FILE     every glyph byte of the FNT FILE is 0

PATTERN is "stripes" (vertical bands of colours 16 to 47, 10 pixels wide) or "solid:N".
Palette entries are 6-bit (0..63); a BMP keeps them as 8-bit values, four times as large.
"""

import struct
import sys

WIDTH, HEIGHT = 320, 200

# The first 16 entries of the VGA start palette, so that the interface finds its colours.
VGA16 = [(0, 0, 0), (0, 0, 42), (0, 42, 0), (0, 42, 42), (42, 0, 0), (42, 0, 42), (42, 21, 0),
         (42, 42, 42), (21, 21, 21), (21, 21, 63), (21, 63, 21), (21, 63, 63), (63, 21, 21),
         (63, 21, 63), (63, 63, 21), (63, 63, 63)]


def fixture_palette():
    rest = [((i * 7) % 64, (i * 13 + 5) % 64, (i * 29 + 11) % 64) for i in range(16, 256)]
    return VGA16 + rest


def pattern_pixels(pattern):
    if pattern == "stripes":
        return bytes(16 + (x // 10) for _ in range(HEIGHT) for x in range(WIDTH))
    if pattern.startswith("solid:"):
        return bytes([int(pattern[6:])]) * (WIDTH * HEIGHT)
    raise SystemExit(f"unknown pattern {pattern}")


def bmp_bytes(bits, palette, rows):
    """rows: top-down rows of already packed bytes, each padded to a multiple of 4."""
    table = b"".join(bytes([4 * b, 4 * g, 4 * r, 0]) for r, g, b in palette)
    data = b"".join(reversed(rows))  # bottom-up
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, bits, 0, len(data), 2835, 2835,
                       len(palette), 0)
    return header + info + table + data


def write_bmp8(out, pattern):
    pixels = pattern_pixels(pattern)
    rows = [pixels[y * WIDTH:(y + 1) * WIDTH] for y in range(HEIGHT)]
    with open(out, "wb") as f:
        f.write(bmp_bytes(8, fixture_palette(), rows))


def write_bmp1(out):
    # White left half, black right half, with a black square in the white: 40 bytes a row.
    rows = []
    for y in range(HEIGHT):
        bits = [1 if x < 160 and not (40 <= x < 80 and 60 <= y < 100) else 0 for x in range(WIDTH)]
        rows.append(bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, WIDTH, 8)))
    with open(out, "wb") as f:
        f.write(bmp_bytes(1, [(0, 0, 0), (63, 63, 63)], rows))


def write_blk(out, pattern):
    palette = b"".join(bytes(c) for c in fixture_palette())
    with open(out, "wb") as f:
        f.write(palette + struct.pack("<HH", WIDTH, HEIGHT) + pattern_pixels(pattern))


def write_pal(out):
    with open(out, "wb") as f:
        f.write(b"".join(bytes(c) for c in fixture_palette()))


def read_picture(path):
    """(palette as 256 6-bit triples, pixels as WIDTH * HEIGHT bytes or None) of a BMP (8 bits,
    uncompressed, bottom-up), BLK or PAL file."""
    data = open(path, "rb").read()
    if data[:2] == b"BM":
        offset = struct.unpack_from("<I", data, 10)[0]
        header_size, w, h, _, bits = struct.unpack_from("<IiiHH", data, 14)
        count = struct.unpack_from("<I", data, 46)[0] or (1 << bits)
        table = data[14 + header_size:14 + header_size + 4 * count]
        palette = [(table[4 * i + 2] >> 2, table[4 * i + 1] >> 2, table[4 * i] >> 2)
                   for i in range(count)]
        palette += [(0, 0, 0)] * (256 - count)
        if bits != 8:
            return palette, None
        stride = (w + 3) & ~3
        pixels = b"".join(data[offset + (h - 1 - y) * stride:offset + (h - 1 - y) * stride + w]
                          for y in range(h))
        return palette, pixels
    triples = [tuple(data[3 * i:3 * i + 3]) for i in range(256)]
    if len(data) == 768:
        return triples, None
    w, h = struct.unpack_from("<HH", data, 768)
    return triples, data[772:772 + w * h]


def palette_is(path, ref, change):
    got, _ = read_picture(path)
    want = [list(c) for c in read_picture(ref)[0]]
    if change:
        index, channel, delta = int(change[0]), "rgb".index(change[1]), int(change[2])
        want[index][channel] += delta
    want = [tuple(c) for c in want]
    differ = [f"entry {i}: {got[i]} (want {want[i]})" for i in range(256) if got[i] != want[i]]
    if differ:
        print(f"{path}: palette differs in {len(differ)} entries: " + "; ".join(differ[:4]))
        return False
    print(f"{path}: palette as expected" + (f" (entry 10 = {got[10]})" if change else ""))
    return True


def all_pixels(path, colour):
    _, pixels = read_picture(path)
    if pixels is None or len(pixels) != WIDTH * HEIGHT:
        print(f"{path}: not a 320 x 200 picture of 8 bits a pixel")
        return False
    colour = int(colour)
    bad = [(i % WIDTH, i // WIDTH) for i, p in enumerate(pixels) if p != colour]
    column = sum(1 for x, _ in bad if x == WIDTH - 1)
    row = sum(1 for _, y in bad if y == HEIGHT - 1)
    if bad:
        print(f"{path}: {len(bad)} pixels are not {colour} (column 319: {column}, row 199: "
              f"{row}); first {bad[:4]}")
        return False
    print(f"{path}: all 64000 pixels are {colour}, column 319 and row 199 included")
    return True


def font_is(path, ref, change):
    got = open(path, "rb").read()
    want = bytearray(open(ref, "rb").read())
    if change:
        want[int(change[0])] ^= int(change[1], 0)
    differ = [i for i in range(max(len(got), len(want)))
              if i >= len(got) or i >= len(want) or got[i] != want[i]]
    if differ:
        print(f"{path}: {len(got)} bytes, differs from the expected {len(want)} at bytes "
              f"{differ[:8]}")
        return False
    print(f"{path}: as expected ({len(got)} bytes)")
    return True


def glyphs_blank(path):
    data = open(path, "rb").read()
    lit = sum(1 for b in data[2:] if b)
    print(f"{path}: {data[0]} x {data[1]}, {lit} glyph bytes not 0")
    return lit == 0


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "bmp8":
        write_bmp8(*args)
    elif command == "bmp1":
        write_bmp1(*args)
    elif command == "blk":
        write_blk(*args)
    elif command == "pal":
        write_pal(*args)
    elif command == "palette-is":
        return palette_is(args[0], args[1], args[2:])
    elif command == "all-pixels":
        return all_pixels(*args)
    elif command == "font-is":
        return font_is(args[0], args[1], args[2:])
    elif command == "glyphs-blank":
        return glyphs_blank(*args)
    else:
        raise SystemExit(f"unknown command {command}")
    return True


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv) else 1)
