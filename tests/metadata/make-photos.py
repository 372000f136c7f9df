#!/usr/bin/python3
"""Writes photo-like test pictures that carry what cameras and phones put in
a file beside the pixels, into OUTPUT_DIR:

  lut.icc                 an RGB colour profile built from tables (A2B0), the
                          kind that Qt's colour handling refuses
  photo.jpg .png .tif .webp
                          96 x 64 pixels stored, EXIF orientation 6 (shown
                          64 x 96): date taken, make, model, GPS position,
                          the pixel dimensions, an XMP title, IPTC keywords
                          (not in WebP) and lut.icc; the JPEG also an EXIF
                          thumbnail, the PNG a text chunk of its own
  photo.heic .avif .jxl   the same picture and facts as far as the format
                          holds them: no IPTC; lut.icc comes in through the
                          encoder (heif-enc, avifenc, cjxl lossless), as
                          exiftool cannot write a profile into these files
  profile-v5.bmp          a BMP with a version 5 header that embeds lut.icc

Needs Pillow (python3-pil), exiftool (libimage-exiftool-perl), heif-enc
(libheif-examples), avifenc (libavif-bin) and cjxl (libjxl-tools).
Usage: make-photos.py OUTPUT_DIR
"""

import os
import struct
import subprocess
import sys

from PIL import Image


def s15(v):
    return struct.pack(">i", round(v * 65536))


def lut_profile():
    """An ICC v2 display profile whose RGB to Lab transform is a 2-point
    lut16 (mft2) table, with a description and a white point."""
    desc_text = b"Lumivane test table profile\0"
    desc = (b"desc" + bytes(4) + struct.pack(">I", len(desc_text)) + desc_text +
            bytes(4) + bytes(4) + bytes(2) + bytes(1) + bytes(67))
    wtpt = b"XYZ " + bytes(4) + s15(0.9642) + s15(1.0) + s15(0.8249)
    grid = 2
    clut = []
    for r in range(grid):
        for g in range(grid):
            for b in range(grid):
                # Lab from the corner's RGB, roughly: L from the sum, a and b
                # from the differences; exactness is not the point.
                lum = (r + g + b) * 65535 // 3
                clut += [lum, 32768 + (r - g) * 16000, 32768 + (g - b) * 16000]
    a2b0 = (b"mft2" + bytes(4) + bytes([3, 3, grid, 0]) +
            b"".join(s15(1.0 if i % 4 == 0 else 0.0) for i in range(9)) +
            struct.pack(">HH", 2, 2) +
            struct.pack(">6H", 0, 65535, 0, 65535, 0, 65535) +
            struct.pack(">%dH" % len(clut), *clut) +
            struct.pack(">6H", 0, 65535, 0, 65535, 0, 65535))
    cprt = b"text" + bytes(4) + b"No copyright, a test fixture\0"
    tags = [(b"desc", desc), (b"wtpt", wtpt), (b"A2B0", a2b0), (b"cprt", cprt)]
    table_size = 4 + 12 * len(tags)
    offset = 128 + table_size
    table, data = struct.pack(">I", len(tags)), b""
    for sig, body in tags:
        while len(body) % 4:
            body += b"\0"
        table += sig + struct.pack(">II", offset + len(data), len(body))
        data += body
    size = 128 + table_size + len(data)
    header = (struct.pack(">I", size) + b"none" + struct.pack(">I", 0x02100000) + b"mntr" +
              b"RGB " + b"Lab " + struct.pack(">6H", 2024, 5, 1, 10, 0, 0) + b"acsp" +
              bytes(4) + bytes(4) + bytes(4) + bytes(4) + bytes(8) + bytes(4) +
              s15(0.9642) + s15(1.0) + s15(0.8249) + bytes(4) + bytes(16))
    header += bytes(128 - len(header))
    return header + table + data


def picture():
    """96 x 64 stored, four quadrants of distinct colours and a gradient,
    so that a turn or a mirror shows."""
    im = Image.new("RGB", (96, 64))
    for y in range(64):
        for x in range(96):
            quadrant = (x >= 48) + 2 * (y >= 32)
            base = [(200, 40, 40), (40, 180, 60), (50, 70, 210), (230, 210, 40)][quadrant]
            im.putpixel((x, y), tuple(min(255, c + (x + y) % 16) for c in base))
    return im


def bmp_v5(im, profile):
    """A bottom-up 24-bit BMP with a 124-byte header embedding `profile`."""
    w, h = im.size
    stride = (w * 3 + 3) & ~3
    rows = b""
    for y in range(h - 1, -1, -1):
        row = b"".join(bytes(im.getpixel((x, y))[::-1]) for x in range(w))
        rows += row + bytes(stride - len(row))
    pixels_at = 14 + 124
    profile_at = pixels_at + len(rows)
    info = struct.pack("<IiiHHIIiiII", 124, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    info += struct.pack("<IIII", 0, 0, 0, 0)          # masks
    info += b"DEBM"                                   # 'MBED', little-endian
    info += bytes(36) + bytes(12)                     # endpoints, gammas
    info += struct.pack("<IIII", 4, profile_at - 14, len(profile), 0)
    assert len(info) == 124
    size = profile_at + len(profile)
    return b"BM" + struct.pack("<IHHI", size, 0, 0, pixels_at) + info + rows + profile


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    icc = os.path.join(out, "lut.icc")
    with open(icc, "wb") as f:
        f.write(lut_profile())
    im = picture()
    thumb = os.path.join(out, "thumb.jpg")
    im.resize((24, 16)).save(thumb, quality=80)
    saves = {"jpg": dict(quality=95), "png": {}, "tif": {}, "webp": dict(quality=95)}
    facts = ["-DateTimeOriginal=2024:05:01 10:00:00", "-Make=TestCam", "-Model=T1",
             "-GPSLatitude=48.1", "-GPSLatitudeRef=N", "-GPSLongitude=11.5",
             "-GPSLongitudeRef=E", "-Orientation=6", "-ExifImageWidth=96",
             "-ExifImageHeight=64", "-XMP-dc:Title=Lakeside", "-XMP-tiff:Orientation=6"]
    for ext, options in saves.items():
        name = os.path.join(out, "photo." + ext)
        im.save(name, **options)
        tags = facts + ["-ICC_Profile<=" + icc]
        if ext != "webp":
            tags.append("-IPTC:Keywords=holiday")
        if ext == "jpg":
            tags.append("-ThumbnailImage<=" + thumb)
        if ext == "png":
            tags.append("-PNG:Author=Ada")
        subprocess.run(["exiftool", "-q", "-q", "-overwrite_original", "-n"] + tags + [name],
                       check=True)
    # The modern containers: the profile from a PNG's iCCP chunk through
    # each format's own encoder, then EXIF and XMP by exiftool (-m: a bare
    # JPEG XL code stream is wrapped in its container for them).
    source = os.path.join(out, "profiled.png")
    im.save(source, icc_profile=lut_profile())
    encoders = {"heic": ["heif-enc", "-q", "90", "-o", "{out}", "{src}"],
                "avif": ["avifenc", "--min", "8", "--max", "8", "{src}", "{out}"],
                "jxl": ["cjxl", "-d", "0", "{src}", "{out}"]}
    for ext, command in encoders.items():
        name = os.path.join(out, "photo." + ext)
        subprocess.run([a.format(out=name, src=source) for a in command], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["exiftool", "-q", "-q", "-m", "-overwrite_original", "-n"] + facts +
                       [name], check=True)
    os.remove(source)
    with open(os.path.join(out, "profile-v5.bmp"), "wb") as f:
        f.write(bmp_v5(im, lut_profile()))
    os.remove(thumb)


if __name__ == "__main__":
    main()
