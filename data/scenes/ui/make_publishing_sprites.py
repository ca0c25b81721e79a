#!/usr/bin/env python3
"""Draws the sprites of the publishing screens into publishing.png: "01" is the social screen's
preview of the prankster in the outfit the social reward gives (orange shirt, green trousers) on a
soft round badge; "Star" is a white five-pointed star for the rating panel, which tints it, and
"StarOutline" the band along its edge that an unlit star shows. publishing.json lists the sprites. Standard library only; running it again writes the same bytes."""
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


def star_corners(cx, cy, outer=60.0, inner=24.0):
    """The ten corners of a five-pointed star, point up (y down), alternating outer and inner."""
    corners = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return corners


def inside_polygon(x, y, corners):
    inside = False
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def edge_distance(x, y, corners):
    """Distance from (x, y) to the nearest edge of the polygon."""
    best = float("inf")
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        ex, ey = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * ex + (y - y0) * ey) / (ex * ex + ey * ey)))
        best = min(best, math.hypot(x - x0 - t * ex, y - y0 - t * ey))
    return best


STAR = star_corners(64, 64)
OUTLINE = 7.0  # pixels of the unlit star's outline, inside its edge


def coverage(x, y, shape):
    """How much of the pixel at (x, y) (its lower-left corner, y down) the shape covers, 0..1:
    4x4 samples, so that edges are smooth once the sprite is scaled."""
    hits = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            if inside_polygon(px, py, STAR) and (shape == "star" or edge_distance(px, py, STAR) <= OUTLINE):
                hits += 1
    return hits / 16


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    # The preview fills the left 256x256; the star and its outline sit in the 128x128 cells to its
    # right, at the bottom and above it (atlas rects count from the lower-left corner, rows here
    # from the top).
    width = SIZE + 128
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(width):
            if x < SIZE:
                c = colour(x + 0.5, y + 0.5)
                row += [0, 0, 0, 0] if c is None else [c[0], c[1], c[2], 255]
            else:
                shape, sy = ("star", y - 128) if y >= 128 else ("outline", y)
                row += [255, 255, 255, round(255 * coverage(x - SIZE, sy, shape))]
        rows.append(row)
    with open("publishing.png", "wb") as f:
        f.write(png(width, SIZE, rows))
    with open("publishing.json", "w") as f:
        json.dump({"texture": "publishing.png", "pixelsPerUnit": 100,
                   "sprites": [{"name": "01", "rect": [0, 0, SIZE, SIZE]},
                               {"name": "Star", "rect": [SIZE, 0, 128, 128]},
                               {"name": "StarOutline", "rect": [SIZE, 128, 128, 128]}]}, f)
        f.write("\n")


if __name__ == "__main__":
    import os
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    main()
