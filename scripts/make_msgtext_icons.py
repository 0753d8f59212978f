#!/usr/bin/env python3
"""Draws the two picture buttons of the message-text page into resources/icons
as 16 x 16 PNG files with transparency, in the look of the toolkit's icons
(a grey outline around light faces): 422 the scope (a small oscilloscope with
a green trace) and 420 the pointer (a dial with a pointer arrow)."""
import math

from pngfile import RGBA, png_bytes, write_icons

SIZE = 16
CLEAR = (0, 0, 0, 0)
OUTLINE = (0x5A, 0x5A, 0x5A, 255)
FACE = (0xEB, 0xEB, 0xEB, 255)
SCREEN = (0x1E, 0x3A, 0x28, 255)
TRACE = (0x3C, 0xE0, 0x5A, 255)
NEEDLE = (0xC8, 0x1E, 0x1E, 255)
BLACK = (0, 0, 0, 255)


class Icon:
    def __init__(self):
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def box(self, x0, y0, x1, y1, edge, fill, rounded=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                corner = rounded and x in (x0, x1) and y in (y0, y1)
                if corner:
                    continue
                on_edge = x in (x0, x1) or y in (y0, y1)
                self.dot(x, y, edge if on_edge else fill)
        if rounded:  # the corner pixels move one step in
            for x, y in ((x0 + 1, y0 + 1), (x1 - 1, y0 + 1), (x0 + 1, y1 - 1), (x1 - 1, y1 - 1)):
                self.dot(x, y, edge)

    def png(self):
        return png_bytes(SIZE, SIZE, RGBA, (bytes(v for p in row for v in p) for row in self.px))


def scope():
    p = Icon()
    p.box(0, 1, 15, 14, OUTLINE, FACE, rounded=True)
    p.box(2, 3, 13, 10, OUTLINE, SCREEN)
    # One period of a sine across the screen, one pixel per column.
    prev = None
    for x in range(3, 13):
        y = round(6.5 - 2.4 * math.sin((x - 3) / 9 * 2 * math.pi))
        if prev is not None and abs(y - prev) > 1:
            p.line(x - 1, prev, x, y, TRACE)
        p.dot(x, y, TRACE)
        prev = y
    for x in (4, 7):  # two knobs under the screen
        p.dot(x, 12, OUTLINE)
    p.line(10, 12, 12, 12, OUTLINE)
    return p


def pointer():
    p = Icon()
    cx, cy, r = 7.5, 8.0, 7.6
    # The dial: a disc with a grey rim, cut flat at the bottom.
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if y <= 13 and d <= r:
                p.dot(x, y, OUTLINE if d > r - 1.1 or y == 13 else FACE)
    # Scale marks along the upper half of the rim.
    for x, y in ((2, 9), (3, 5), (5, 3), (10, 3)):
        p.dot(x, y, BLACK)
    # The pointer arrow from the hub up to the right, its head a filled triangle.
    p.line(8, 8, 11, 5, NEEDLE)
    p.line(8, 7, 10, 5, NEEDLE)
    p.line(9, 8, 11, 6, NEEDLE)
    for y, x0 in ((3, 9), (4, 10), (5, 11), (6, 12)):
        p.line(x0, y, 12, y, NEEDLE)
    p.box(6, 8, 8, 10, BLACK, BLACK)  # the hub
    return p


def main():
    write_icons(((422, scope().png()), (420, pointer().png())))


if __name__ == '__main__':
    main()
