#!/usr/bin/python3
"""Paints the sun that the second build of the sample game shows in a corner of its login panel, as a PNG.

usage: sun.py OUT.png

The sun is not part of the update: it is an optional asset group, which the login stage downloads once it runs.
"""

import math
import sys

from waves import write_png

SIDE = 192


def pixel_rows():
    middle = (SIDE - 1) / 2
    for y in range(SIDE):
        row = bytearray(b"\0")  # no filter
        for x in range(SIDE):
            distance = math.hypot(x - middle, y - middle)
            angle = math.atan2(y - middle, x - middle)
            # A disc, and twelve rays that thin out towards the edge; outside them the panel shows through.
            ray = max(0.0, math.cos(angle * 12)) ** 3 * max(0.0, 1 - (distance - 56) / 36)
            alpha = 1.0 if distance <= 56 else min(1.0, ray * 1.4)
            alpha *= min(1.0, max(0.0, middle - distance))
            glow = 1 - min(distance, 56) / 56 * 0.25
            row += bytes((255, int(200 * glow), int(61 * glow), int(255 * alpha)))
        yield bytes(row)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    write_png(sys.argv[1], SIDE, SIDE, 6, pixel_rows())


if __name__ == "__main__":
    main()
