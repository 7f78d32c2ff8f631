#!/usr/bin/env python3
"""Writes the background picture `hintergrund.jpg` of the main window's centre
picture: a calm, mown pitch seen from above with soft white lines.

The program shows the picture at its own size from the centre picture's
top-left corner, and the centre picture is 0.49 x 0.77 of the screen. So the
pitch is anchored top left (goal line at the top, halfway line at about 720
pixels) and the picture is 1600 x 1200 pixels: it fills the centre picture on
screens up to 3265 x 1558 pixels, and smaller screens show its top-left part.

The script draws the picture into a PPM file and lets ImageMagick's `convert`
encode it as a baseline JPEG.

usage: make_background.py [output folder]
"""

import math
import os
import random
import subprocess
import sys
import tempfile

import checks

WIDTH, HEIGHT = 1600, 1200
SEED = 1907

SCALE = 12.5           # pixels per metre
LEFT, TOP = 40.0, 60.0  # left touch line and upper goal line
PITCH_W, PITCH_L = 68.0, 105.0
LINE_HALF = 2.0        # half the line width in pixels
LINE_ALPHA = 0.55      # lines are blended into the grass, not pure white

GRASS = (84, 142, 72)
GRASS_OUTSIDE = (70, 121, 62)
STRIPE = 0.045         # brightness step between mown bands
BAND = 5.5 * SCALE     # width of a mown band


def m(v):
    return v * SCALE


class Canvas:
    """Line coverage (0..1) per pixel, filled shape by shape."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.cover = [0.0] * (w * h)

    def _put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and c > 0:
            i = y * self.w + x
            if c > self.cover[i]:
                self.cover[i] = min(c, 1.0)

    def hline(self, y, x1, x2):
        for py in range(int(y - LINE_HALF - 2), int(y + LINE_HALF + 3)):
            c = LINE_HALF + 0.5 - abs(py + 0.5 - y)
            for px in range(int(x1 - LINE_HALF), int(x2 + LINE_HALF) + 1):
                self._put(px, py, c)

    def vline(self, x, y1, y2):
        for px in range(int(x - LINE_HALF - 2), int(x + LINE_HALF + 3)):
            c = LINE_HALF + 0.5 - abs(px + 0.5 - x)
            for py in range(int(y1 - LINE_HALF), int(y2 + LINE_HALF) + 1):
                self._put(px, py, c)

    def rect(self, x1, y1, x2, y2):
        self.hline(y1, x1, x2)
        self.hline(y2, x1, x2)
        self.vline(x1, y1, y2)
        self.vline(x2, y1, y2)

    def ring(self, cx, cy, r, keep=lambda x, y: True, filled=False):
        reach = r + LINE_HALF + 2
        for py in range(int(cy - reach), int(cy + reach) + 2):
            for px in range(int(cx - reach), int(cx + reach) + 2):
                x, y = px + 0.5, py + 0.5
                d = math.hypot(x - cx, y - cy)
                c = (r + 0.5 - d) if filled else (LINE_HALF + 0.5 - abs(d - r))
                if c > 0 and keep(x, y):
                    self._put(px, py, c)


def draw_lines(canvas):
    right = LEFT + m(PITCH_W)
    bottom = TOP + m(PITCH_L)
    mid_x = LEFT + m(PITCH_W / 2)
    half_y = TOP + m(PITCH_L / 2)
    canvas.rect(LEFT, TOP, right, bottom)
    canvas.hline(half_y, LEFT, right)
    canvas.ring(mid_x, half_y, m(9.15))
    canvas.ring(mid_x, half_y, 4, filled=True)
    for goal_y, inward in ((TOP, 1), (bottom, -1)):
        box = goal_y + inward * m(16.5)
        canvas.rect(mid_x - m(20.16), min(goal_y, box), mid_x + m(20.16), max(goal_y, box))
        small = goal_y + inward * m(5.5)
        canvas.rect(mid_x - m(9.16), min(goal_y, small), mid_x + m(9.16), max(goal_y, small))
        spot = goal_y + inward * m(11)
        canvas.ring(mid_x, spot, 4, filled=True)
        # the arc in front of the penalty area
        canvas.ring(mid_x, spot, m(9.15), keep=lambda x, y, b=box, s=inward: (y - b) * s > 0)
        # the goal behind the goal line, with a light net
        back = goal_y - inward * m(2)
        canvas.rect(mid_x - m(3.66), min(goal_y, back), mid_x + m(3.66), max(goal_y, back))
        for k in range(1, 8):
            canvas.vline(mid_x - m(3.66) + k * m(7.32) / 8, min(goal_y, back), max(goal_y, back))
    for cx, cy in ((LEFT, TOP), (right, TOP), (LEFT, bottom), (right, bottom)):
        canvas.ring(cx, cy, m(1), keep=lambda x, y, cx=cx, cy=cy:
                    LEFT <= x <= right and TOP <= y <= bottom)


def render():
    rng = random.Random(SEED)
    canvas = Canvas(WIDTH, HEIGHT)
    draw_lines(canvas)
    right = LEFT + m(PITCH_W)
    bottom = TOP + m(PITCH_L)
    margin = m(3)
    out = bytearray()
    diag = math.hypot(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        band = 1 + (STRIPE if int((y - TOP) // BAND) % 2 == 0 else -STRIPE)
        row = canvas.cover[y * WIDTH:(y + 1) * WIDTH]
        for x in range(WIDTH):
            inside = LEFT - margin <= x <= right + margin and TOP - margin <= y <= bottom + margin
            base = GRASS if inside else GRASS_OUTSIDE
            # light falls from the top left; the far corner is a little darker
            light = 1.06 - 0.2 * math.hypot(x, y) / diag
            f = light * (band if inside else 1.0)
            grain = rng.uniform(-2.5, 2.5)
            a = LINE_ALPHA * row[x]
            for ch in base:
                v = ch * f + grain
                v = v * (1 - a) + 250 * a
                out.append(max(0, min(255, int(round(v)))))
    return bytes(out)


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "shipped")
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, "hintergrund.jpg")
    pixels = render()
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "hintergrund.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT))
            f.write(pixels)
        subprocess.run(["convert", ppm, "-strip", "-interlace", "none",
                        "-sampling-factor", "2x2", "-quality", "88", path], check=True)
    width, height = checks.check_background(path)
    assert (width, height) == (WIDTH, HEIGHT)
    print(f"{path}: {width}x{height} baseline JPEG, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main(sys.argv)
