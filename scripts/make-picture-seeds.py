#!/usr/bin/env python3
"""Writes small pictures of the formats other than BMP, for the load fuzzer
to start from: PNG (colour, translucent, 16-bit grey, palette), GIF (one
frame and two), PPM, PGM, PBM and TGA. Each is a few hundred bytes, so that
the fuzzer's mutations reach past the headers. JPEG, TIFF and WebP seeds
are made from these by the renderer (scripts/fuzz).

Only the standard library is used and the output is the same on every run.

Usage: make-picture-seeds.py OUTDIR
"""

import os
import struct
import sys
import zlib

W, H = 7, 5  # odd, so no format's rows happen to line up


def colour(x, y):
    return ((x * 37 + y * 11) & 255, (x * 7 + y * 41) & 255, (x * 13 + y * 23) & 255)


def png_file(colour_type, bit_depth, rows, palette=None):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n" + chunk(
        b"IHDR", struct.pack(">IIBBBBB", W, H, bit_depth, colour_type, 0, 0, 0))
    if palette:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    return out + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def pngs():
    rgb = [b"".join(bytes(colour(x, y)) for x in range(W)) for y in range(H)]
    rgba = [b"".join(bytes(colour(x, y)) + bytes((x * 40 & 255,)) for x in range(W))
            for y in range(H)]
    grey16 = [b"".join(struct.pack(">H", (x * 9001 + y * 4099) & 0xFFFF) for x in range(W))
              for y in range(H)]
    palette = [colour(i, 3 - i) for i in range(4)]
    indexed = [bytes((x + y) % 4 for x in range(W)) for y in range(H)]
    return {
        "rgb.png": png_file(2, 8, rgb),
        "translucent.png": png_file(6, 8, rgba),
        "grey16.png": png_file(0, 16, grey16),
        "palette.png": png_file(3, 8, indexed, palette),
    }


def lzw_literal(indices, min_code_size):
    """GIF image data without compression: every pixel its own code, and a
    clear code before the code width would have to grow."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = [clear]
    run = 0
    for i in indices:
        if run == (1 << min_code_size) - 2:
            codes.append(clear)
            run = 0
        codes.append(i)
        run += 1
    codes.append(end)
    bits, count, data = 0, 0, bytearray()
    for c in codes:
        bits |= c << count
        count += width
        while count >= 8:
            data.append(bits & 255)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 255)
    blocks = b"".join(bytes((len(data[i:i + 255]),)) + bytes(data[i:i + 255])
                      for i in range(0, len(data), 255))
    return bytes((min_code_size,)) + blocks + b"\x00"


def gif_file(frames, animated):
    palette = [colour(i, 7 - i) for i in range(8)] + [(0, 0, 0)] * 8  # 16 entries
    out = b"GIF89a" + struct.pack("<HHBBB", W, H, 0xF3, 0, 0)
    out += b"".join(bytes(c) for c in palette)
    if animated:
        out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for n, frame in enumerate(frames):
        # A graphic control block: a delay, and index 15 transparent in the
        # second frame.
        flags, transparent = (1, 15) if n else (0, 0)
        out += b"\x21\xf9\x04" + struct.pack("<BHB", flags, 10, transparent) + b"\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, W, H, 0)
        out += lzw_literal(frame, 4)
    return out + b"\x3b"


def gifs():
    first = [(x + 2 * y) % 8 for y in range(H) for x in range(W)]
    second = [15 if (x + y) % 3 == 0 else (x * y) % 8 for y in range(H) for x in range(W)]
    return {"still.gif": gif_file([first], False), "two-frames.gif": gif_file([first, second], True)}


def netpbm():
    rgb = b"".join(bytes(colour(x, y)) for y in range(H) for x in range(W))
    grey = bytes((x * 31 + y * 17) & 255 for y in range(H) for x in range(W))
    bitrows = b"".join(bytes((sum(((x + y) % 2) << (7 - x) for x in range(W)),)) for y in range(H))
    return {
        "colour.ppm": b"P6\n%d %d\n255\n" % (W, H) + rgb,
        "grey.pgm": b"P5\n%d %d\n255\n" % (W, H) + grey,
        "bits.pbm": b"P4\n%d %d\n" % (W, H) + bitrows,
    }


def tga():
    # Uncompressed true colour, bottom-up, blue green red.
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, W, H, 24, 0)
    pixels = b"".join(bytes(reversed(colour(x, y))) for y in reversed(range(H)) for x in range(W))
    # The footer that marks a version 2 file, which Qt's reader asks for.
    footer = struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\x00"
    return {"colour.tga": header + pixels + footer}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for files in (pngs(), gifs(), netpbm(), tga()):
        for name, data in files.items():
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
