#!/usr/bin/env python3
"""Writes a 24-bit BMP of what the picture window shows at actual size with
the clipping warning on: each pixel red (255, 0, 0) where any channel is
255, else blue (0, 0, 255) where any is 0, else as it is.

Usage: clip-marks.py INPUT OUTPUT
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "scripts"))
import bmpfile  # noqa: E402


def read_bmp24(path):
    # The reader of box-filter.py, which runs its main() when imported.
    reader = os.path.join(here, "box-filter.py")
    with open(reader) as f:
        source = f.read().replace("\nmain()\n", "\n")
    scope = {"__file__": reader}
    exec(compile(source, reader, "exec"), scope)
    return scope["read_bmp24"](path)


def main():
    src, out = sys.argv[1], sys.argv[2]
    w, h, rows = read_bmp24(src)
    stride = bmpfile.row_stride(w)
    out_rows = []
    for row in rows:
        marked = bytearray()
        for x in range(w):
            px = row[3 * x:3 * x + 3]
            if 255 in px:
                marked += bytes((0, 0, 255))  # blue, green, red
            elif 0 in px:
                marked += bytes((255, 0, 0))
            else:
                marked += px
        marked += b"\0" * (stride - 3 * w)
        out_rows.append(bytes(marked))
    with open(out, "wb") as f:
        f.write(bmpfile.bmp24(w, h, b"".join(reversed(out_rows))))


main()
