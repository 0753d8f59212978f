#!/usr/bin/env python3
"""Draws the 30 graph pictures of the message-text graph dialog (icons 386 to
415, 32 x 21 pixels, black on white) into resources/icons as PNG files."""
import math

from pngfile import RGB, png_bytes, write_icons

W, H = 32, 21

# A 3 x 5 pixel font for the labels.
FONT = {
    'O': ["111", "101", "101", "101", "111"], 'F': ["111", "100", "110", "100", "100"],
    'N': ["101", "111", "111", "111", "101"], 'B': ["110", "101", "110", "101", "110"],
    'G': ["111", "100", "101", "101", "111"], 'R': ["110", "101", "110", "101", "101"],
    'Y': ["101", "101", "010", "010", "010"], 'P': ["110", "101", "110", "100", "100"],
    'U': ["101", "101", "101", "101", "111"], 'S': ["111", "100", "111", "001", "111"],
    'H': ["101", "101", "111", "101", "101"], 'T': ["111", "010", "010", "010", "010"],
    'Z': ["111", "001", "010", "100", "111"], '1': ["010", "110", "010", "010", "111"],
    '2': ["111", "001", "111", "100", "111"], '3': ["111", "001", "111", "001", "111"],
    '4': ["101", "101", "111", "001", "001"], '5': ["111", "100", "111", "001", "111"],
    '6': ["111", "100", "111", "101", "111"], '?': ["111", "001", "011", "000", "010"],
}


class Picture:
    def __init__(self):
        self.px = [[1] * W for _ in range(H)]  # 1 white, 0 black

    def dot(self, x, y, v=0):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = v

    def line(self, x0, y0, x1, y1, v=0):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), v)

    def rect(self, x0, y0, x1, y1, fill=False, v=0):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if fill or x in (x0, x1) or y in (y0, y1):
                    self.dot(x, y, v)

    def circle(self, cx, cy, r, fill=False, v=0):
        for y in range(H):
            for x in range(W):
                d = math.hypot(x - cx, y - cy)
                if (fill and d <= r + 0.3) or abs(d - r) < 0.55:
                    self.dot(x, y, v)

    def text(self, s, cy, v=0):
        w = 4 * len(s) - 1
        x = (W - w) // 2
        y = cy - 2
        for ch in s:
            for r, row in enumerate(FONT[ch]):
                for c, bit in enumerate(row):
                    if bit == '1':
                        self.dot(x + c, y + r, v)
            x += 4

    def png(self):
        return png_bytes(W, H, RGB, (bytes(255 * p for p in row for _ in range(3)) for row in self.px))


def cap(label):
    p = Picture()
    p.rect(2, 2, 29, 18)
    p.rect(4, 4, 27, 16)
    p.text(label, 10)
    return p


def arrow(direction):
    p = Picture()
    cx, cy = 16, 10
    if direction in ('up', 'down'):
        p.line(cx, 2, cx, 18)
        tip = 2 if direction == 'up' else 18
        s = 1 if direction == 'up' else -1
        p.line(cx, tip, cx - 6, tip + 6 * s)
        p.line(cx, tip, cx + 6, tip + 6 * s)
    else:
        p.line(6, cy, 26, cy)
        tip = 26 if direction == 'right' else 6
        s = -1 if direction == 'right' else 1
        p.line(tip, cy, tip + 6 * s, cy - 6)
        p.line(tip, cy, tip + 6 * s, cy + 6)
    return p


def pictures():
    pics = [cap(s) for s in ("OFF", "ON", "B", "G", "R", "Y", "PUSH", "RUN", "STOP", "1", "2", "3", "4", "5", "6")]
    p = Picture()  # 15 check mark
    p.line(8, 10, 13, 16); p.line(13, 16, 24, 4); p.line(8, 11, 13, 17); p.line(13, 17, 24, 5)
    pics.append(p)
    pics += [arrow('up'), arrow('down'), arrow('left'), arrow('right')]
    p = Picture()  # 20 cross
    p.line(9, 3, 23, 17); p.line(23, 3, 9, 17); p.line(10, 3, 24, 17); p.line(24, 3, 10, 17)
    pics.append(p)
    p = Picture(); p.circle(16, 10, 8); pics.append(p)  # 21 ring
    p = Picture(); p.circle(16, 10, 8, fill=True); pics.append(p)  # 22 filled circle
    p = Picture()  # 23 hourglass
    p.line(10, 2, 22, 2); p.line(10, 18, 22, 18); p.line(10, 2, 22, 18); p.line(22, 2, 10, 18)
    p.rect(13, 14, 19, 17, fill=True)
    pics.append(p)
    for on in (False, True):  # 24 lamp off, 25 lamp on with rays
        p = Picture()
        p.circle(16, 8, 5, fill=on)
        p.rect(14, 14, 18, 17)
        if on:
            for x0, y0, x1, y1 in ((8, 8, 5, 8), (24, 8, 27, 8), (16, 1, 16, 0), (10, 3, 8, 1), (22, 3, 24, 1)):
                p.line(x0, y0, x1, y1)
        pics.append(p)
    p = Picture()  # 26 question mark
    p.line(12, 5, 13, 2); p.line(13, 2, 19, 2); p.line(19, 2, 20, 5); p.line(20, 5, 16, 9); p.line(16, 9, 16, 13)
    p.dot(16, 16); p.dot(16, 17)
    pics.append(p)
    p = Picture()  # 27 octagonal stop sign
    pts = [(11, 1), (21, 1), (27, 6), (27, 14), (21, 19), (11, 19), (5, 14), (5, 6), (11, 1)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        p.line(x0, y0, x1, y1)
    p.text("STOP", 10)
    pics.append(p)
    p = Picture()  # 28 sleep sign: three Z
    for x, y, s in ((5, 12, 6), (14, 7, 5), (22, 3, 4)):
        p.line(x, y, x + s, y); p.line(x + s, y, x, y + s); p.line(x, y + s, x + s, y + s)
    pics.append(p)
    p = Picture()  # 29 empty speech bubble
    p.rect(3, 2, 28, 14)
    p.line(8, 14, 6, 19); p.line(6, 19, 13, 14)
    p.line(9, 14, 12, 14, v=1)
    pics.append(p)
    return pics


def main():
    write_icons((386 + n, p.png()) for n, p in enumerate(pictures()))


if __name__ == '__main__':
    main()
