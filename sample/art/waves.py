#!/usr/bin/python3
"""Paints the sea that the second build of the sample game shows under its login panel, as a PNG.

usage: waves.py OUT.png

The picture is made here rather than kept in the repository. Its fine grain is what a photograph has, and it keeps the
file at about a megabyte, so that the update that brings it is large enough to be watched arriving.
"""

import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 1024, 384


def pixel_rows():
    seed = 20261229
    for y in range(HEIGHT):
        depth = y / (HEIGHT - 1)
        row = bytearray(b"\0")  # no filter
        for x in range(WIDTH):
            # Three trains of waves, darker with depth.
            swell = (math.sin(x * 0.012 + y * 0.05) + math.sin(x * 0.031 - y * 0.11) * 0.5
                     + math.sin(x * 0.07 + y * 0.23) * 0.25)
            light = 0.75 + 0.15 * swell - 0.6 * depth
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            grain = ((seed >> 16) & 31) - 15
            red = 20 + 40 * light + grain
            green = 90 + 120 * light + grain
            blue = 110 + 130 * light + grain
            row += bytes(max(0, min(255, int(value))) for value in (red, green, blue))
        yield bytes(row)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def write_png(path, width, height, colour_type, rows):
    """Writes the rows, each a filter byte and then the pixels, as a PNG of 8-bit channels; RGB is colour type 2,
    RGBA 6. The picture appears under its name only once it is whole."""
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    picture = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    picture += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    partial = path + ".part"
    with open(partial, "wb") as file:
        file.write(picture)
    os.replace(partial, path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    write_png(sys.argv[1], WIDTH, HEIGHT, 2, pixel_rows())


if __name__ == "__main__":
    main()
