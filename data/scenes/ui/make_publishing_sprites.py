#!/usr/bin/env python3
"""Draws the sprites of the publishing screens into publishing.png: "01" is the social screen's
preview of the prankster in the outfit the social reward gives (orange shirt, green trousers) on a
soft round badge; "Star" is a white five-pointed star for the rating panel, which tints it.
publishing.json lists the sprites. Standard library only; running it again writes the same bytes."""
import json
import math
import struct
import zlib

SIZE = 256
SKIN = (245, 201, 166)
SHIRT = (255, 122, 61)
TROUSERS = (46, 125, 50)
SHOES = (38, 38, 46)
BADGE = (255, 244, 214)


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour(x, y):
    """The pixel at (x, y), y down; None for transparent."""
    # Shapes from front to back.
    if (x - 128) ** 2 + (y - 62) ** 2 <= 30 ** 2:
        return SKIN
    if inside_round_rect(x, y, 92, 96, 164, 168, 14):
        return SHIRT
    if inside_round_rect(x, y, 70, 100, 90, 160, 9) or inside_round_rect(x, y, 166, 100, 186, 160, 9):
        return SHIRT
    if inside_round_rect(x, y, 72, 158, 88, 176, 8) or inside_round_rect(x, y, 168, 158, 184, 176, 8):
        return SKIN
    if inside_round_rect(x, y, 96, 166, 124, 226, 8) or inside_round_rect(x, y, 132, 166, 160, 226, 8):
        return TROUSERS
    if inside_round_rect(x, y, 90, 222, 124, 238, 6) or inside_round_rect(x, y, 132, 222, 166, 238, 6):
        return SHOES
    if (x - 128) ** 2 + (y - 128) ** 2 <= 124 ** 2:
        return BADGE
    return None


def star(x, y):
    """Inside a five-pointed star centred in a 128-pixel cell (y down)."""
    dx, dy = x - 64, 64 - y
    r = math.hypot(dx, dy)
    if r > 60:
        return False
    # Distance to the star's outline at this angle: between the outer (60) and inner (24) radii.
    a = (math.atan2(dy, dx) - math.pi / 2) % (2 * math.pi / 5)
    t = abs(a - math.pi / 5) / (math.pi / 5)
    outer, inner = 60.0, 24.0
    # The edge between a point and the next notch is a straight line in the plane.
    p1 = (outer * math.cos(0), outer * math.sin(0))
    p2 = (inner * math.cos(math.pi / 5), inner * math.sin(math.pi / 5))
    ang = (1 - t) * math.pi / 5
    ux, uy = math.cos(ang), math.sin(ang)
    ex, ey = p2[0] - p1[0], p2[1] - p1[1]
    # Ray from the centre along (ux, uy) meets the edge p1 + s * e.
    den = ux * ey - uy * ex
    edge = (p1[0] * ey - p1[1] * ex) / den if den else outer
    return r <= edge


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    # The preview fills the left 256x256; the star sits in the 128x128 cell to its right, at the
    # bottom (atlas rects count from the lower-left corner, rows here from the top).
    width = SIZE + 128
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(width):
            if x < SIZE:
                c = colour(x + 0.5, y + 0.5)
            else:
                sy = y - (SIZE - 128)
                c = (255, 255, 255) if sy >= 0 and star(x - SIZE + 0.5, sy + 0.5) else None
            row += [0, 0, 0, 0] if c is None else [c[0], c[1], c[2], 255]
        rows.append(row)
    with open("publishing.png", "wb") as f:
        f.write(png(width, SIZE, rows))
    with open("publishing.json", "w") as f:
        json.dump({"texture": "publishing.png", "pixelsPerUnit": 100,
                   "sprites": [{"name": "01", "rect": [0, 0, SIZE, SIZE]},
                               {"name": "Star", "rect": [SIZE, 0, 128, 128]}]}, f)
        f.write("\n")


if __name__ == "__main__":
    import os
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    main()
