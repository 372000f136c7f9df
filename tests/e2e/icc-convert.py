#!/usr/bin/env python3
"""Converts a picture's values from one ICC profile to another with
LittleCMS (Pillow's ImageCms), rendering intent perceptual, no flags: what
the picture window must show of them on a monitor with the second profile.

Usage: icc-convert.py INPUT OUTPUT FROM.icc TO.icc
"""

import sys

from PIL import Image, ImageCms

src, out, from_icc, to_icc = sys.argv[1:5]
picture = Image.open(src).convert("RGB")
transform = ImageCms.buildTransform(ImageCms.getOpenProfile(from_icc), ImageCms.getOpenProfile(to_icc),
                                    "RGB", "RGB", renderingIntent=ImageCms.Intent.PERCEPTUAL, flags=0)
ImageCms.applyTransform(picture, transform).save(out)
