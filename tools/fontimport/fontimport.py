#!/usr/bin/env python3
"""Turns a freely licensed bitmap font into the text-art glyph source that tools/fontgen compiles.

This is a one-off converter: it made assets/fonts/px.txt and assets/fonts/latrus3.txt, and is
kept so that anyone can remake them (see assets/fonts/README.md for the exact commands). The
build does not run it.

Two input kinds are read:

  pcf  an X11 Portable Compiled Format font (optionally gzip-compressed) with an ISO 10646
       encoding; each code page 866 code is looked up by its Unicode character.
  psf  a Linux console font (PSF1 or PSF2) whose glyphs are already in code page 866 order.

The output has a header line "width W height H", then one block per character code:
"char 0xNN U+XXXX 'c'" followed by 8 rows (16 for a large-form font) of "." and "#",
the leftmost character being the leftmost pixel.
"""

import argparse
import gzip
import struct
import sys

# The glyphs that code page 866 shows for the control codes, as the PC's character ROM drew
# them (the same as code page 437's).
CONTROL_PICTURES = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]


def code_point_of(code):
    """The Unicode character that code page 866 shows for a byte."""
    if code < 32:
        return CONTROL_PICTURES[code]
    if code == 127:
        return 0x2302  # the house sign of the PC character ROM
    return ord(bytes([code]).decode("cp866"))


def parse_code_list(text):
    """"1-4,24,25" -> {1, 2, 3, 4, 24, 25}; numbers may be decimal or 0x hexadecimal."""
    codes = set()
    if not text:
        return codes
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-", 1)
            codes.update(range(int(first, 0), int(last, 0) + 1))
        else:
            codes.add(int(part, 0))
    return codes


# --- PCF -----------------------------------------------------------------------------------------

PCF_PROPERTIES = 1 << 0
PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8

PCF_GLYPH_PAD_MASK = 3
PCF_BYTE_MASK = 1 << 2
PCF_BIT_MASK = 1 << 3
PCF_COMPRESSED_METRICS = 0x100


class PcfFont:
    """The glyphs of a PCF font, keyed by their encoding (the Unicode code point for ISO10646)."""

    def __init__(self, data):
        if data[:4] != b"\x01fcp":
            raise ValueError("not a PCF file")
        (count,) = struct.unpack_from("<I", data, 4)
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<IIII", data, 8 + 16 * i)
            self.tables[kind] = (fmt, offset, size)
        self.data = data
        self.properties = self._read_properties()
        self.ascent, self.descent = self._read_accelerators()
        self.metrics = self._read_metrics()
        self.bitmaps = self._read_bitmaps()
        self.encoding = self._read_encodings()

    def _table(self, kind):
        fmt, offset, _ = self.tables[kind]
        (stored_fmt,) = struct.unpack_from("<I", self.data, offset)
        if stored_fmt != fmt:
            raise ValueError("PCF table format mismatch")
        order = ">" if fmt & PCF_BYTE_MASK else "<"
        return fmt, offset + 4, order

    def _read_properties(self):
        if PCF_PROPERTIES not in self.tables:
            return {}
        _, pos, order = self._table(PCF_PROPERTIES)
        (count,) = struct.unpack_from(order + "i", self.data, pos)
        pos += 4
        entries = []
        for _ in range(count):
            name, is_string, value = struct.unpack_from(order + "iBi", self.data, pos)
            entries.append((name, is_string, value))
            pos += 9
        pos += (4 - (count & 3)) & 3
        (string_size,) = struct.unpack_from(order + "i", self.data, pos)
        pos += 4
        strings = self.data[pos:pos + string_size]

        def string_at(offset):
            return strings[offset:strings.index(b"\0", offset)].decode("latin-1")

        return {string_at(name): (string_at(value) if is_string else value)
                for name, is_string, value in entries}

    def _read_accelerators(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        _, pos, order = self._table(kind)
        ascent, descent = struct.unpack_from(order + "ii", self.data, pos + 8)
        return ascent, descent

    def _read_metrics(self):
        fmt, pos, order = self._table(PCF_METRICS)
        metrics = []
        if fmt & PCF_COMPRESSED_METRICS:
            (count,) = struct.unpack_from(order + "h", self.data, pos)
            pos += 2
            for _ in range(count):
                values = [b - 0x80 for b in self.data[pos:pos + 5]]
                metrics.append(tuple(values))
                pos += 5
        else:
            (count,) = struct.unpack_from(order + "i", self.data, pos)
            pos += 4
            for _ in range(count):
                metrics.append(struct.unpack_from(order + "hhhhh", self.data, pos))
                pos += 12
        return metrics  # (left bearing, right bearing, width, ascent, descent)

    def _read_bitmaps(self):
        fmt, pos, order = self._table(PCF_BITMAPS)
        (count,) = struct.unpack_from(order + "i", self.data, pos)
        pos += 4
        offsets = struct.unpack_from(order + "%di" % count, self.data, pos)
        pos += 4 * count
        pos += 16  # the four bitmap sizes, one per padding
        pad = 1 << (fmt & PCF_GLYPH_PAD_MASK)
        msb_first = bool(fmt & PCF_BIT_MASK)
        unit = 1 << ((fmt >> 4) & 3)
        if unit != 1 and bool(fmt & PCF_BYTE_MASK) != msb_first:
            raise ValueError("PCF scan units with swapped bytes are not supported")
        glyphs = []
        for index in range(count):
            left, right, _, ascent, descent = self.metrics[index]
            columns = right - left
            stride = ((columns + 7) // 8 + pad - 1) // pad * pad
            rows = []
            start = pos + offsets[index]
            for r in range(ascent + descent):
                row = self.data[start + r * stride:start + (r + 1) * stride]
                bits = []
                for c in range(columns):
                    byte = row[c // 8]
                    bit = (byte >> (7 - c % 8)) if msb_first else (byte >> (c % 8))
                    bits.append(bit & 1)
                rows.append(bits)
            glyphs.append(rows)
        return glyphs

    def _read_encodings(self):
        _, pos, order = self._table(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _ = struct.unpack_from(order + "hhhhh", self.data, pos)
        pos += 10
        span = max2 - min2 + 1
        total = span * (max1 - min1 + 1)
        indices = struct.unpack_from(order + "%dH" % total, self.data, pos)
        encoding = {}
        for i, glyph in enumerate(indices):
            if glyph != 0xFFFF:
                encoding[((min1 + i // span) << 8) | (min2 + i % span)] = glyph
        return encoding

    def cell(self, code_point, columns, rows):
        """The glyph drawn into a cell of columns x rows, its baseline where the font puts it."""
        cell = [[0] * columns for _ in range(rows)]
        if code_point not in self.encoding:
            return None
        index = self.encoding[code_point]
        left, _, _, ascent, _ = self.metrics[index]
        top = self.ascent - ascent
        for r, bits in enumerate(self.bitmaps[index]):
            for c, bit in enumerate(bits):
                y, x = top + r, left + c
                if bit and 0 <= y < rows and 0 <= x < columns:
                    cell[y][x] = 1
                elif bit:
                    raise ValueError("glyph U+%04X does not fit the cell" % code_point)
        return cell


def load_pcf(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    return PcfFont(data)


# --- PSF -----------------------------------------------------------------------------------------

def load_psf(path):
    """Returns (glyph rows, width, height) for the first 256 glyphs, rows as lists of bits."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x36\x04":
        height = data[3]
        width = 8
        header = 4
        stride = 1
    elif data[:4] == b"\x72\xb5\x4a\x86":
        _, header, _, length, size, height, width = struct.unpack_from("<IIIIIII", data, 4)
        stride = (width + 7) // 8
        if size != stride * height or length < 256:
            raise ValueError("unexpected PSF2 layout")
    else:
        raise ValueError("not a PSF file")
    glyphs = []
    for code in range(256):
        start = header + code * stride * height
        rows = []
        for r in range(height):
            row = data[start + r * stride:start + (r + 1) * stride]
            rows.append([(row[c // 8] >> (7 - c % 8)) & 1 for c in range(width)])
        glyphs.append(rows)
    return glyphs, width, height


# --- Output --------------------------------------------------------------------------------------

def label_of(code):
    cp = code_point_of(code)
    text = "char 0x%02X U+%04X" % (code, cp)
    if cp > 0x20 and cp != 0xA0 and code >= 32:
        text += " '%s'" % chr(cp)
    return text


def write_source(out, header_lines, width, height, glyphs, columns, rows):
    for line in header_lines:
        out.write("# %s\n" % line if line else "#\n")
    out.write("\nwidth %d height %d\n" % (width, height))
    for code in sorted(glyphs):
        out.write("\n%s\n" % label_of(code))
        cell = glyphs[code]
        for r in range(rows):
            out.write("".join("#" if r < len(cell) and c < len(cell[r]) and cell[r][c] else "."
                              for c in range(columns)) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kind", choices=["pcf", "psf"])
    parser.add_argument("source")
    parser.add_argument("--out", required=True)
    parser.add_argument("--width", type=int, required=True, help="the font's advance width")
    parser.add_argument("--height", type=int, required=True, help="the font's row count")
    parser.add_argument("--omit", default="", help="codes left out (drawn by hand elsewhere)")
    parser.add_argument("--extend-box", action="store_true",
                        help="copy the last column of the source cell into the wider cell for "
                             "the box-drawing codes B0h..DFh, so lines join")
    parser.add_argument("--shift", type=int, default=0,
                        help="move the glyphs this many columns right, except the box-drawing "
                             "codes B0h..DFh, which span the cell edge to edge")
    parser.add_argument("--substitute", default="",
                        help="code points drawn with another's glyph, e.g. 0401=00CB: the "
                             "source's own glyph lacks a mark the other has")
    parser.add_argument("--note", action="append", default=[],
                        help="a line for the source's header comment")
    args = parser.parse_args()

    large = args.width > 8 or args.height > 8
    columns = rows = 16 if large else 8
    omit = parse_code_list(args.omit)
    substitutes = {}
    for pair in filter(None, args.substitute.split(",")):
        wanted, used = pair.split("=")
        substitutes[int(wanted, 16)] = int(used, 16)
    glyphs = {}
    missing = []
    if args.kind == "pcf":
        font = load_pcf(args.source)
        source_columns = max(m[2] for m in font.metrics)
        for code in range(256):
            if code in omit:
                continue
            cp = code_point_of(code)
            cell = font.cell(substitutes.get(cp, cp), columns, rows) if cp != 0 else None
            if cell is None:
                cell = [[0] * columns for _ in range(rows)]
                if cp not in (0x0000, 0x0020, 0x00A0):
                    missing.append(code)
            box = 0xB0 <= code <= 0xDF
            if args.shift and not box:
                if any(any(row[columns - args.shift:]) for row in cell):
                    raise ValueError("code 0x%02X does not fit the cell when moved" % code)
                cell = [[0] * args.shift + row[:columns - args.shift] for row in cell]
            if args.extend_box and box:
                for r in range(rows):
                    for c in range(source_columns, args.width):
                        cell[r][c] = cell[r][source_columns - 1]
            glyphs[code] = cell
        name = font.properties.get("FONT", "")
        copyright_text = font.properties.get("COPYRIGHT", "")
    else:
        psf, _, _ = load_psf(args.source)
        for code in range(256):
            if code not in omit:
                glyphs[code] = psf[code]
        name = ""
        copyright_text = ""

    header = ["Glyph source of a code page 866 bitmap font; tools/fontgen compiles it into an",
              "FNT file. One block per character code: its 'char' line, then one line per",
              "stored row, '#' a drawn pixel, '.' a clear one, the leftmost pixel first.",
              "",
              "Imported by tools/fontimport/fontimport.py from %s" % args.source.split("/")[-1]]
    if name:
        header.append("(%s)." % name)
    if copyright_text:
        header.append("Its licence: %s" % copyright_text)
    for wanted, used in sorted(substitutes.items()):
        header.append("U+%04X is drawn with the glyph of U+%04X." % (wanted, used))
    if args.shift:
        header.append("Glyphs moved %d column(s) right, box drawing excepted." % args.shift)
    header += args.note
    if omit:
        header.append("Codes %s are drawn by hand in a separate source." %
                      ", ".join("%02Xh" % c for c in sorted(omit)))
    with open(args.out, "w", encoding="utf-8") as out:
        write_source(out, header, args.width, args.height, glyphs, columns, rows)
    for code in missing:
        print("no glyph for code 0x%02X (U+%04X): left blank" % (code, code_point_of(code)),
              file=sys.stderr)


if __name__ == "__main__":
    main()
