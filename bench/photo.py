#!/usr/bin/python3
"""A photo-like JPEG for the benchmarks: smooth shapes and gradients, fine
detail and film grain, so that it compresses as a photograph does.

Usage: photo.py OUT.jpg WIDTH HEIGHT SEED [QUALITY]
"""

import os
import random
import sys


def make_photo(path, width, height, seed, quality=92):
    from PIL import Image, ImageChops, ImageDraw, ImageFilter

    rng = random.Random(seed)
    small = Image.new("RGB", (400, 300))
    draw = ImageDraw.Draw(small)
    top = tuple(rng.randrange(40, 220) for _ in range(3))
    bottom = tuple(rng.randrange(20, 180) for _ in range(3))
    for y in range(300):
        t = y / 299
        draw.line([(0, y), (399, y)], tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    for _ in range(60):
        x, y = rng.randrange(-50, 400), rng.randrange(-50, 300)
        w, h = rng.randrange(10, 160), rng.randrange(10, 120)
        colour = tuple(rng.randrange(0, 256) for _ in range(3))
        shape = draw.ellipse if rng.random() < 0.6 else draw.rectangle
        shape([x, y, x + w, y + h], fill=colour)
    base = small.filter(ImageFilter.GaussianBlur(2)).resize((width, height), Image.BICUBIC)
    detail = Image.effect_noise((width // 4, height // 4), 30).resize((width, height), Image.BICUBIC)
    grain = Image.effect_noise((width, height), 6)
    texture = ImageChops.add(detail, grain, scale=2.0, offset=-64)
    picture = ImageChops.add(base, Image.merge("RGB", [texture] * 3), offset=-64)
    picture.save(path + ".tmp", "JPEG", quality=quality)
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    out, w, h, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    make_photo(out, w, h, seed, int(sys.argv[5]) if len(sys.argv) > 5 else 92)
