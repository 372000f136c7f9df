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

import io
import os
import struct
import subprocess
import sys
import zlib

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


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xffffffff)


def with_colour_chunks(png):
    """A PNG that says its colours by sRGB, gAMA and cHRM, with no profile."""
    at = 8 + 8 + 13 + 4  # after the signature and IHDR
    chunks = (png_chunk(b"sRGB", b"\x00") + png_chunk(b"gAMA", struct.pack(">I", 45455)) +
              png_chunk(b"cHRM", struct.pack(">8I", 31270, 32900, 64000, 33000, 30000, 60000,
                                             15000, 6000)))
    return png[:at] + chunks + png[at:]


def tiff_ifd(entries, at, next_ifd=0):
    """A little-endian IFD standing at `at`: (tag, type, count, value bytes)
    each, the values that do not fit in their entry right after it."""
    body, data = b"", b""
    data_at = at + 2 + 12 * len(entries) + 4
    for tag, kind, count, value in entries:
        if len(value) <= 4:
            body += struct.pack("<HHI", tag, kind, count) + value.ljust(4, b"\0")
        else:
            body += struct.pack("<HHII", tag, kind, count, data_at + len(data))
            data += value + (b"\0" if len(value) % 2 else b"")
    return struct.pack("<H", len(entries)) + body + struct.pack("<I", next_ifd) + data


def ascii_entry(tag, text):
    value = text.encode() + b"\0"
    return (tag, 2, len(value), value)


def olympus_exif():
    """EXIF of an Olympus camera whose maker notes (Olympus2, offsets from
    their own start) hold a directory exiv2 refuses to read: it warns."""
    notes = b"OLYMPUS\0II\x03\0" + struct.pack("<H", 0xfff0) + b"\0" * 20
    make, model = ascii_entry(0x010F, "OLYMPUS IMAGING CORP."), ascii_entry(0x0110, "E-M5")
    photo = [ascii_entry(0x9003, "2024:05:01 10:00:00"),
             (0x829A, 5, 1, struct.pack("<II", 1, 250)),
             (0x8827, 3, 1, struct.pack("<H", 200)),
             (0x927C, 7, len(notes), notes)]
    first = tiff_ifd([make, model, (0x8769, 4, 1, b"\0\0\0\0")], 8)
    photo_at = 8 + len(first)
    first = tiff_ifd([make, model, (0x8769, 4, 1, struct.pack("<I", photo_at))], 8)
    return b"Exif\0\0II*\0" + struct.pack("<I", 8) + first + tiff_ifd(photo, photo_at)


def canon_exif():
    """EXIF of a Canon camera whose maker notes point at data outside the
    EXIF block (the original decision data, after the picture)."""
    make, model = ascii_entry(0x010F, "Canon"), ascii_entry(0x0110, "Canon EOS 5D")
    first = tiff_ifd([make, model, (0x8769, 4, 1, b"\0\0\0\0")], 8)
    photo_at = 8 + len(first)
    first = tiff_ifd([make, model, (0x8769, 4, 1, struct.pack("<I", photo_at))], 8)
    # The maker notes stand after the photo directory's two entries.
    notes_at = photo_at + 2 + 12 * 2 + 4 + 20
    notes = tiff_ifd([ascii_entry(0x0006, "Canon EOS 5D"), (0x0083, 4, 1, struct.pack("<I", 900000))],
                     notes_at)
    photo = [ascii_entry(0x9003, "2024:05:01 10:00:00"), (0x927C, 7, len(notes), notes)]
    return b"Exif\0\0II*\0" + struct.pack("<I", 8) + first + tiff_ifd(photo, photo_at)


def thumbnail_outside_exif():
    """EXIF whose thumbnail directory points beyond the block."""
    make = ascii_entry(0x010F, "TestCam")
    first = tiff_ifd([make, (0x8769, 4, 1, b"\0\0\0\0")], 8, 1)
    photo_at = 8 + len(first)
    photo = tiff_ifd([ascii_entry(0x9003, "2024:05:01 10:00:00")], photo_at)
    thumb_at = photo_at + len(photo)
    first = tiff_ifd([make, (0x8769, 4, 1, struct.pack("<I", photo_at))], 8, thumb_at)
    thumb = tiff_ifd([(0x0201, 4, 1, struct.pack("<I", 900000)),
                      (0x0202, 4, 1, struct.pack("<I", 5000))], thumb_at)
    return b"Exif\0\0II*\0" + struct.pack("<I", 8) + first + photo + thumb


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
    plain = io.BytesIO()
    im.save(plain, "PNG")
    with open(os.path.join(out, "colour-chunks.png"), "wb") as f:
        f.write(with_colour_chunks(plain.getvalue()))
    im.save(os.path.join(out, "olympus.jpg"), "JPEG", quality=90, exif=olympus_exif())
    im.save(os.path.join(out, "canon.jpg"), "JPEG", quality=90, exif=canon_exif())
    im.save(os.path.join(out, "thumbnail-outside.jpg"), "JPEG", quality=90,
            exif=thumbnail_outside_exif())
    # A print size other than the writers' 72 dots an inch.
    resolution = os.path.join(out, "resolution.tif")
    im.save(resolution)
    subprocess.run(["exiftool", "-q", "-q", "-overwrite_original", "-n", "-XResolution=254",
                    "-YResolution=127", "-ResolutionUnit=3", resolution], check=True)
    # XMP larger than one JPEG segment (exiftool writes the rest as
    # extended XMP, as phones do their depth maps), with an rdf:about.
    extended = os.path.join(out, "extended.jpg")
    im.save(extended, "JPEG", quality=90)
    depth = os.path.join(out, "depth.txt")
    with open(depth, "w") as f:
        f.write("".join("%08x" % (i * 2654435761 % 2**32) for i in range(20000)))
    subprocess.run(["exiftool", "-q", "-q", "-overwrite_original", "-XMP-dc:Title=Lakeside",
                    "-XMP-rdf:About=uuid:faf5bdd5-ba3d-11da-ad31-d33d75182f1b",
                    "-XMP-dc:Description<=" + depth, extended], check=True)
    os.remove(depth)
    # An empty text chunk (no keyword, as in the PNG test suite) beside a
    # good one.
    at = 8 + 8 + 13 + 4
    png = plain.getvalue()
    with open(os.path.join(out, "empty-text.png"), "wb") as f:
        f.write(png[:at] + png_chunk(b"tEXt", b"") + png_chunk(b"tEXt", b"Author\x00Ada") +
                png[at:])


if __name__ == "__main__":
    main()
