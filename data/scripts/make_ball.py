#!/usr/bin/env python3
"""Writes `ball.png`, the small football every page of the web site shows in its top
left corner: a white ball with a black centre patch and five dark patches around it,
a dark outline, on a transparent ground; 64 x 64 pixels, RGBA.

The PNG is written directly (zlib), so no image library is needed.

usage: make_ball.py [output folder]
"""

import math
import os
import struct
import sys
import zlib

SIZE = 64
R = 30.0  # ball radius in pixels
C = (SIZE - 1) / 2.0


def in_pentagon(x, y, cx, cy, r, turn):
    # Inside a regular pentagon of circumradius r around (cx, cy)?
    ang = math.atan2(y - cy, x - cx) - turn
    d = math.hypot(x - cx, y - cy)
    sector = (ang % (2 * math.pi / 5)) - math.pi / 5
    return d * math.cos(sector) <= r * math.cos(math.pi / 5)


def pixel(x, y):
    d = math.hypot(x - C, y - C)
    if d > R + 0.5:
        return (0, 0, 0, 0)
    if d > R - 1.5:
        return (30, 30, 30, 255)
    patches = [(C, C, 8.0, -math.pi / 2)]
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5 + math.pi / 5
        patches.append((C + 21 * math.cos(a), C + 21 * math.sin(a), 7.0, a + math.pi))
    for cx, cy, r, turn in patches:
        if in_pentagon(x, y, cx, cy, r, turn):
            return (25, 25, 25, 255)
    shade = int(255 - 40 * (d / R) ** 2)
    return (shade, shade, shade, 255)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "shipped")
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(os.path.join(out, "ball.png"), "wb") as f:
        f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
