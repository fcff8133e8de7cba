#!/usr/bin/env python3
"""Replays a log of block operations on an 8-bit BMP with independent models of the Blocks
manipulator, Rotate Block and Colour Replace, and compares the result with the BMP that Pixtor
saved. Exit status 0 when every pixel agrees.

Usage: replay_blocks.py INPUT.bmp OUTPUT.bmp OPS.log

Each line of the log is one operation, in the order the user did them:
  cut X1 Y1 X2 Y2          "Block" dragged between the two corners (either order)
  paste X Y                "Copy" placed with its top-left corner at (X, Y)
  sprite X Y               "Sprite" placed at (X, Y), ForeColour transparent
  hmirror | vmirror        the block mirrored in place (the paste that follows is logged apart)
  stretch AX AY X Y        "Resize" dragged from (AX, AY) to (X, Y)
  fore K                   ForeColour := K (a strip cell)
  fore_at X Y              ForeColour := the picture's pixel at (X, Y)
  rotate CX CY ANGLE       the block turned by ANGLE degrees about (CX, CY) (the last turn shown)
  replace OLD_X OLD_Y      inside the selection, its edges included, the colour at (OLD_X, OLD_Y)
                           becomes ForeColour
"""
import math
import struct
import sys

W, H = 320, 200


def read_bmp(path):
    data = open(path, 'rb').read()
    offset = struct.unpack_from('<I', data, 10)[0]
    width, height = struct.unpack_from('<ii', data, 18)
    bits = struct.unpack_from('<H', data, 28)[0]
    compression = struct.unpack_from('<I', data, 30)[0]
    if bits != 8 or compression != 0:
        sys.exit(f'{path}: not an uncompressed 8-bit BMP')
    stride = (width + 3) // 4 * 4
    rows = abs(height)
    pixels = [0] * (W * H)
    for r in range(min(rows, H)):
        y = rows - 1 - r if height > 0 else r
        if y >= H:
            continue
        row = data[offset + r * stride: offset + r * stride + width]
        for x in range(min(width, W)):
            pixels[y * W + x] = row[x]
    return width, rows, pixels


def sine(i):
    k = 0.52359856615878863639
    return struct.unpack('f', struct.pack('f', math.sin(i * k / 180.0)))[0]


def plot(screen, x, y, colour):
    if 0 <= x < W and 0 <= y < H:
        screen[y * W + x] = colour


def main():
    _, _, screen = read_bmp(sys.argv[1])
    _, _, saved = read_bmp(sys.argv[2])
    block = None  # (width, height, rows)
    selection = (0, 0, W - 1, H - 1)
    origin = (0, 0)
    fore = 10
    rotation_base = None  # the picture every turn is drawn on
    for line in open(sys.argv[3]):
        op, *args = line.split()
        a = [int(v) for v in args]
        if op != 'rotate':
            rotation_base = None
        if op == 'cut':
            left, top = min(a[0], a[2]), min(a[1], a[3])
            right, bottom = max(a[0], a[2]), max(a[1], a[3])
            selection = (left, top, right, bottom)
            origin = (left, top)
            block = (right - left + 1, bottom - top + 1,
                     [[screen[y * W + x] for x in range(left, right + 1)]
                      for y in range(top, bottom + 1)])
        elif op in ('paste', 'sprite'):
            bw, bh, rows = block
            for i in range(bh):
                for j in range(bw):
                    p = rows[i][j]
                    if op == 'sprite' and p == fore:
                        continue
                    plot(screen, a[0] + j, a[1] + i, p)
        elif op == 'hmirror':
            bw, bh, rows = block
            block = (bw, bh, [list(reversed(r)) for r in rows])
        elif op == 'vmirror':
            bw, bh, rows = block
            block = (bw, bh, list(reversed(rows)))
        elif op == 'stretch':
            bw, bh, rows = block
            x1, y1 = min(a[0], a[2]), min(a[1], a[3])
            x2, y2 = max(a[0], a[2]), max(a[1], a[3])
            w, h = x2 - x1, y2 - y1
            if w > 0 and h > 0:
                xs = (bw * 128 // w) & 0xFFFF
                ys = (bh * 256 // h) & 0xFFFF
                for r in range(h):
                    sr = min(((r + 1) * ys) >> 8, bh - 1)
                    for c in range(w):
                        sc = min(((c + 1) * xs) >> 7, bw - 1)
                        plot(screen, x1 + c, y1 + r, rows[sr][sc])
        elif op == 'fore':
            fore = a[0]
        elif op == 'fore_at':
            fore = screen[a[1] * W + a[0]]
        elif op == 'rotate':
            if rotation_base is None:
                rotation_base = list(screen)
            screen[:] = rotation_base
            cx, cy, angle = a
            c, s = sine(6 * angle + 540), sine(6 * angle)
            bw, bh, rows = block
            for i in range(bh):
                for j in range(bw):
                    u, v = origin[0] + j - cx, origin[1] + i - cy
                    # Python's round() takes halves to the even integer.
                    plot(screen, cx + round(u * c + v * s), cy + round(v * c - u * s), rows[i][j])
        elif op == 'replace':
            old = screen[a[1] * W + a[0]]
            left, top, right, bottom = selection
            for y in range(top, bottom + 1):
                for x in range(left, right + 1):
                    if screen[y * W + x] == old:
                        screen[y * W + x] = fore
        else:
            sys.exit(f'unknown operation {op}')
    differing = [(i % W, i // W, screen[i], saved[i]) for i in range(W * H) if screen[i] != saved[i]]
    print(f'{len(differing)} pixels differ from the model')
    for x, y, want, got in differing[:10]:
        print(f'  ({x},{y}) expected {want} got {got}')
    return 0 if not differing else 1


if __name__ == '__main__':
    sys.exit(main())
