#!/usr/bin/env python3
"""Draws the settings panel's sound icons (speaker with waves, speaker with a cross), white on
transparent so that the panel tints them, and the first stage's pointing hand, white with a dark
outline that lifts it off any background (its colours drawn in, one sprite), into icons.png;
icons.json lists the sprites. Standard library only; running it again writes the same bytes."""
import json
import math
import struct
import zlib

SIZE = 128
NAMES = ["SoundOn", "SoundOff", "Hand"]
OUTLINE = (31, 42, 68)  # the hand's outline, the screens' dark slate


def speaker(x, y):
    # Body: a square 28..50 wide at the middle, cone widening to the right up to x=72.
    if 30 <= x <= 50 and 48 <= y <= 80:
        return 1.0
    if 50 <= x <= 72:
        half = 16 + (x - 50) * 22 / 22
        if abs(y - 64) <= half:
            return 1.0
    return 0.0


def waves(x, y):
    r = math.hypot(x - 60, y - 64)
    angle = abs(math.degrees(math.atan2(y - 64, x - 60)))
    if x < 72 or angle > 50:
        return 0.0
    return 1.0 if any(abs(r - ring) <= 4 for ring in (26, 40)) else 0.0


def cross(x, y):
    cx, cy = 96, 64
    d1 = abs((x - cx) - (y - cy)) / math.sqrt(2)
    d2 = abs((x - cx) + (y - cy)) / math.sqrt(2)
    inside = abs(x - cx) <= 16 and abs(y - cy) <= 16
    return 1.0 if inside and min(d1, d2) <= 4 else 0.0


def round_rect(x, y, x0, y0, x1, y1, r):
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def hand(x, y):
    """A hand pointing up (y down): the index finger from the top middle, three folded fingers and
    the thumb along the palm. Its fingertip is at (58, 10)."""
    shapes = [round_rect(x, y, 48, 6, 68, 76, 10),      # index finger
              round_rect(x, y, 40, 58, 100, 118, 16),   # palm
              round_rect(x, y, 66, 50, 84, 84, 9),      # middle finger, folded
              round_rect(x, y, 82, 56, 98, 86, 8),      # ring finger, folded
              round_rect(x, y, 26, 70, 46, 104, 10)]    # thumb
    return 1.0 if any(shapes) else 0.0


def hand_outline(x, y):
    """A band 6 pixels wide around the hand, to lift it off any background."""
    if hand(x, y):
        return 0.0
    return 1.0 if any(hand(x + 6 * math.cos(a * math.pi / 8), y + 6 * math.sin(a * math.pi / 8)) for a in range(16)) else 0.0


def coverage(fn, px, py):
    # 4x4 supersampling for smooth edges.
    hits = sum(fn(px + (i + 0.5) / 4, py + (j + 0.5) / 4) for i in range(4) for j in range(4))
    return hits / 16


def icon(name):
    """Rows of (r, g, b, a) pixels."""
    if name == "Hand":
        pixels = []
        for y in range(SIZE):
            row = []
            for x in range(SIZE):
                fill, band = coverage(hand, x, y), coverage(hand_outline, x, y)
                a = min(1.0, fill + band)
                # Where fill and band meet inside one pixel, their colours mix by coverage.
                w = fill / a if a else 0.0
                row.append(tuple(round(255 * w + c * (1 - w)) for c in OUTLINE) + (round(a * 255),))
            pixels.append(row)
        return pixels
    shape = {"SoundOn": lambda x, y: max(speaker(x, y), waves(x, y)),
             "SoundOff": lambda x, y: max(speaker(x, y), cross(x, y))}[name]
    return [[(255, 255, 255, round(coverage(shape, x, y) * 255)) for x in range(SIZE)] for y in range(SIZE)]


def png(width, height, rows):
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


icons = [icon(n) for n in NAMES]
rows = []
for y in range(SIZE):
    row = []
    for img in icons:
        for pixel in img[y]:
            row += list(pixel)
    rows.append(row)
with open("icons.png", "wb") as f:
    f.write(png(SIZE * len(NAMES), SIZE, rows))
with open("icons.json", "w") as f:
    json.dump({"texture": "icons.png", "pixelsPerUnit": 100,
               "sprites": [{"name": n, "rect": [i * SIZE, 0, SIZE, SIZE]} for i, n in enumerate(NAMES)]}, f)
    f.write("\n")
