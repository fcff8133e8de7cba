#!/usr/bin/env python3
"""Reads Pixtor's 320 x 200 screen off the display (or off a screenshot) for the keep-work drive:
which window or message window shows, read glyph by glyph with the interface font, whether
labels stand out from their background, which picture the screen shows.

  wait SECONDS CHECK...   repeats CHECK on the display until it holds; status 1 after SECONDS
  check CHECK...          CHECK once on the display
  shot PNG CHECK...       CHECK on a screenshot of the window
  quit PID SECONDS        after Alt-X: prints "ended" once process PID has ended, "asked" once the
                          quit question shows, "neither" after SECONDS

CHECK is one of
  window X Y W TITLE      a window at (X, Y), W wide, with TITLE in its title bar
  no-window X Y W TITLE   no such window
  message TITLE TEXT      the centred message window with TITLE and the one line TEXT
  question                the unsaved-work question: the Information window and its first line
  reads X Y TEXT          TEXT drawn at (X, Y) in a colour unlike the pixel left of it
  shows PICTURE Y0        rows Y0..199 show the picture file's pixels in its palette
  same-as PNG Y0          rows Y0..199 show what the screenshot PNG showed there
  uniform Y0              rows Y0..199 show one colour

The display's window is at $WIN_X, $WIN_Y, each picture pixel a square of side $SCALE; the
interface font is $PX_FONT. The pointer is expected parked at the bottom-right corner, whose
pixels are left out of the picture comparisons.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import picture_files  # noqa: E402

WIDTH, HEIGHT = 320, 200
SCALE = int(os.environ.get("SCALE", "2"))
POINTER_CORNER = (300, 184)  # pixels right of and below this may hold the parked pointer
CHAR_W, CHAR_H = 6, 8
# Its last character touches the frame around the text.
NOT_SAVED = "Редактируемый файл не был сохранён"


class Screen:
    def __init__(self, ppm):
        # P6 with no comments, as ImageMagick writes it: "P6\nW H\n255\n" and the pixels.
        parts = ppm.split(b"\n", 3)
        self.width = int(parts[1].split()[0])
        self.data = parts[3]

    def at(self, x, y):
        i = 3 * ((SCALE * y + SCALE // 2) * self.width + SCALE * x + SCALE // 2)
        return self.data[i:i + 3]


def grab():
    geometry = f"{WIDTH * SCALE}x{HEIGHT * SCALE}+{os.environ['WIN_X']}+{os.environ['WIN_Y']}"
    ppm = subprocess.run(["import", "-window", "root", "-crop", geometry, "+repage", "-depth", "8",
                          "ppm:-"],
                         check=True, capture_output=True).stdout
    return Screen(ppm)


def from_png(path):
    return Screen(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                                 capture_output=True).stdout)


def glyphs():
    data = open(os.environ["PX_FONT"], "rb").read()
    return [data[2 + 8 * c:10 + 8 * c] for c in range(256)]


GLYPHS = None


def cell_bits(screen, x, y, background):
    """The 6 x 8 cell at (x, y) as glyph rows (bit 7 leftmost): pixels unlike the background."""
    rows = []
    for r in range(CHAR_H):
        bits = 0
        for c in range(CHAR_W):
            if 0 <= x + c < WIDTH and screen.at(x + c, y + r) != background:
                bits |= 0x80 >> c
        rows.append(bits)
    return bytes(rows)


def read_text(screen, x, y, n, background, expected):
    """The n characters drawn at (x, y), each the expected one where its glyph matches (look-alike
    glyphs of Latin and Cyrillic letters are the same), else the first code whose glyph does."""
    global GLYPHS
    GLYPHS = GLYPHS or glyphs()
    codes = expected.encode("cp866").ljust(n)
    out = bytearray()
    for k in range(n):
        bits = cell_bits(screen, x + CHAR_W * k, y, background)
        if GLYPHS[codes[k]] == bits:
            out.append(codes[k])
            continue
        matches = [c for c in range(32, 256) if GLYPHS[c] == bits]
        out.append(matches[0] if matches else ord("?"))
    return out.decode("cp866").rstrip()


def title_problem(screen, x, y, w, title, clock):
    """None when a window at (x, y), w wide, shows title; else what shows."""
    colour = screen.at(x + 2, y + 2)
    end = x + w - (49 if clock else 3)  # the clock's box interrupts the bar
    odd = sum(1 for i in range(x + 2, min(end, WIDTH - 1) + 1) if screen.at(i, y + 2) != colour)
    if odd:
        return f"no title bar at ({x}, {y}): {odd} pixels of row {y + 2} unlike its start"
    shown = read_text(screen, x + 3, y + 3, len(title), colour, title)
    if shown != title.rstrip():
        return f'the title bar at ({x}, {y}) reads "{shown}"'
    return None


def message_problem(screen, title, text):
    n = max(len(title), len(text))
    w, h = n * CHAR_W + 8, 3 * CHAR_H + 16
    x, y = (WIDTH - w) // 2, (HEIGHT - h) // 2
    problem = title_problem(screen, x, y, w, title, clock=False)
    if problem:
        return f"no message window {w} x {h} at ({x}, {y}): {problem}"
    bar = screen.at(x + 2, y + 2)
    face = screen.at(x + 1, y + 2)
    if face == bar or screen.at(x + w - 2, y + 2) != face:
        return f"the title bar at ({x}, {y}) is not {w} pixels wide"
    shown = read_text(screen, x + 4, y + 20, n, screen.at(x + 2, y + 15), text)
    if shown != text:
        return f'the message window " {title.strip()}" at ({x}, {y}) reads "{shown}"'
    return None


def picture_rows(y0):
    for y in range(y0, HEIGHT):
        for x in range(WIDTH):
            if not (x >= POINTER_CORNER[0] and y >= POINTER_CORNER[1]):
                yield x, y


def dac8(v):
    return (v << 2) | (v >> 4)


def shows_problem(screen, path, y0):
    palette, pixels = picture_files.read_picture(path)
    differ = []
    for x, y in picture_rows(y0):
        want = bytes(dac8(v) for v in palette[pixels[y * WIDTH + x]])
        if screen.at(x, y) != want:
            differ.append((x, y))
    if differ:
        return f"{len(differ)} pixels of rows {y0}..199 unlike {os.path.basename(path)}, " \
               f"first {differ[:3]}"
    return None


def same_problem(screen, png, y0):
    ref = from_png(png)
    differ = [(x, y) for x, y in picture_rows(y0) if screen.at(x, y) != ref.at(x, y)]
    if differ:
        return f"{len(differ)} pixels of rows {y0}..199 unlike {os.path.basename(png)}, " \
               f"first {differ[:3]}"
    return None


def evaluate(screen, check):
    kind, args = check[0], check[1:]
    if kind == "window":
        return title_problem(screen, int(args[0]), int(args[1]), int(args[2]), args[3],
                             clock=len(args) < 5)
    if kind == "no-window":
        if title_problem(screen, int(args[0]), int(args[1]), int(args[2]), args[3],
                         clock=len(args) < 5) is None:
            return f'the window "{args[3].strip()}" shows at ({args[0]}, {args[1]})'
        return None
    if kind == "message":
        return message_problem(screen, args[0], args[1])
    if kind == "question":
        return title_problem(screen, 50, 30, 220, " Information", clock=False) or \
            evaluate(screen, ["reads", "58", "52", NOT_SAVED])
    if kind == "reads":
        x, y, text = int(args[0]), int(args[1]), args[2]
        background = screen.at(x - 1, y)
        shown = read_text(screen, x, y, len(text), background, text)
        if shown != text:
            return f'({x}, {y}) reads "{shown}" over the colour {tuple(background)}'
        return None
    if kind == "shows":
        return shows_problem(screen, args[0], int(args[1]))
    if kind == "same-as":
        return same_problem(screen, args[0], int(args[1]))
    if kind == "uniform":
        colours = {screen.at(x, y) for x, y in picture_rows(int(args[0]))}
        return None if len(colours) == 1 else f"rows {args[0]}..199 hold {len(colours)} colours"
    raise SystemExit(f"unknown check {kind}")


def process_ended(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def main(argv):
    command = argv[1]
    if command == "shot":
        problem = evaluate(from_png(argv[2]), argv[3:])
    elif command == "check":
        problem = evaluate(grab(), argv[2:])
    elif command == "wait":
        deadline = time.monotonic() + float(argv[2])
        while True:
            problem = evaluate(grab(), argv[3:])
            if problem is None or time.monotonic() > deadline:
                break
            time.sleep(0.1)
    elif command == "quit":
        pid, deadline = argv[2], time.monotonic() + float(argv[3])
        question = ["question"]
        while time.monotonic() < deadline:
            if process_ended(pid):
                print("ended")
                return 0
            if evaluate(grab(), question) is None:
                print("asked")
                return 0
            time.sleep(0.1)
        print("ended" if process_ended(pid) else "neither")
        return 0
    else:
        raise SystemExit(f"unknown command {command}")
    if problem:
        print(problem)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
