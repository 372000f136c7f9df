#!/usr/bin/env python3
"""Writes a 24-bit BMP at 1/K of a 24-bit BMP's size: each pixel, channel by
channel, the mean of the K x K pixels it covers (fewer in the last column
and row), rounded to nearest as (sum + n // 2) // n. What the picture
window shows zoomed out to 1/K.

Usage: box-filter.py INPUT K OUTPUT
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import bmpfile  # noqa: E402


def read_bmp24(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        sys.exit(f"{path}: not a 24-bit bitmap")
    stride = bmpfile.row_stride(w)
    top_down = h < 0
    h = abs(h)
    rows = []
    for y in range(h):
        at = offset + (y if top_down else h - 1 - y) * stride
        rows.append(data[at:at + 3 * w])
    return w, h, rows  # rows top to bottom


def main():
    src, k, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    w, h, rows = read_bmp24(src)
    vw, vh = (w + k - 1) // k, (h + k - 1) // k
    stride = bmpfile.row_stride(vw)
    out_rows = []
    for vy in range(vh):
        block = rows[vy * k:min(vy * k + k, h)]
        column_sums = [sum(t) for t in zip(*block)]
        row = bytearray()
        for vx in range(vw):
            x0, x1 = vx * k, min(vx * k + k, w)
            n = (x1 - x0) * len(block)
            for c in range(3):
                s = sum(column_sums[3 * x0 + c:3 * x1:3])
                row.append((s + n // 2) // n)
        row += b"\0" * (stride - 3 * vw)
        out_rows.append(bytes(row))
    with open(out, "wb") as f:
        f.write(bmpfile.bmp24(vw, vh, b"".join(reversed(out_rows))))


main()
