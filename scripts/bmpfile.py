"""The headers of a BMP file, for the scripts that write pictures.

All values little-endian, as the format stores them. Only the standard
library is used.
"""

import struct

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40
CORE_HEADER_SIZE = 12  # the OS/2 header
PIXELS_PER_METRE_72_DPI = 2835


def row_stride(width, bits_per_pixel=24):
    """Bytes a row of pixels takes: rows are padded to a multiple of 4."""
    return ((width * bits_per_pixel + 31) // 32) * 4


def file_header(total_size, pixel_offset):
    """The 14-byte file header: the signature, the file's size and where the
    pixels start."""
    return struct.pack("<2sIHHI", b"BM", total_size, 0, 0, pixel_offset)


def info_header(width, height, bits_per_pixel=24, compression=0, image_size=0,
                pixels_per_metre=0, colours_used=0, size=INFO_HEADER_SIZE):
    """The 40 bytes of the Windows information header; a negative height
    stores the rows top-down. `size` is the header size written in its first
    field, for the longer headers whose remaining fields the caller appends."""
    return struct.pack("<IiiHHIIiiII", size, width, height, 1, bits_per_pixel,
                       compression, image_size, pixels_per_metre,
                       pixels_per_metre, colours_used, 0)


def core_header(width, height, bits_per_pixel=24):
    """The 12-byte OS/2 header."""
    return struct.pack("<IHHHH", CORE_HEADER_SIZE, width, height, 1,
                       bits_per_pixel)


def bmp24(width, height, pixel_data, pixels_per_metre=0):
    """A whole 24-bit uncompressed file: both headers, then `pixel_data`,
    which holds the padded rows bottom-up."""
    offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE
    return (file_header(offset + len(pixel_data), offset)
            + info_header(width, height, 24, 0, len(pixel_data),
                          pixels_per_metre)
            + pixel_data)
