#!/usr/bin/env python3
"""Draws the demo's flag atlas (flags.png and its sidecar flags.json): simple striped flags,
one 30x20 sprite per country, in rows of eight. Run it from this folder after changing FLAGS."""
import json
import struct
import zlib

W, H, COLS = 30, 20, 8

# name: (orientation, stripe colours) or ("disc", field, disc)
FLAGS = {
    "Armenia": ("h", ["D90012", "0033A0", "F2A800"]),
    "Austria": ("h", ["C8102E", "FFFFFF", "C8102E"]),
    "Belgium": ("v", ["000000", "FDDA24", "EF3340"]),
    "Bolivia": ("h", ["D52B1E", "F9E300", "007934"]),
    "Bulgaria": ("h", ["FFFFFF", "00966E", "D62612"]),
    "Chad": ("v", ["002664", "FECB00", "C60C30"]),
    "Colombia": ("h", ["FCD116", "FCD116", "003893", "CE1126"]),
    "Cote d\u2019Ivoire": ("v", ["F77F00", "FFFFFF", "009E60"]),
    "Estonia": ("h", ["0072CE", "000000", "FFFFFF"]),
    "France": ("v", ["002395", "FFFFFF", "ED2939"]),
    "Gabon": ("h", ["009E60", "FCD116", "3A75C4"]),
    "Germany": ("h", ["000000", "DD0000", "FFCE00"]),
    "Guinea": ("v", ["CE1126", "FCD116", "009460"]),
    "Hungary": ("h", ["CE2939", "FFFFFF", "477050"]),
    "Indonesia": ("h", ["CE1126", "FFFFFF"]),
    "Ireland": ("v", ["169B62", "FFFFFF", "FF883E"]),
    "Italy": ("v", ["009246", "FFFFFF", "CE2B37"]),
    "Japan": ("disc", "FFFFFF", "BC002D"),
    "Lithuania": ("h", ["FDB913", "006A44", "C1272D"]),
    "Luxembourg": ("h", ["EF3340", "FFFFFF", "00A3E0"]),
    "Mali": ("v", ["14B53A", "FCD116", "CE1126"]),
    "Netherlands": ("h", ["AE1C28", "FFFFFF", "21468B"]),
    "Nigeria": ("v", ["008751", "FFFFFF", "008751"]),
    "Peru": ("v", ["D91023", "FFFFFF", "D91023"]),
    "Poland": ("h", ["FFFFFF", "DC143C"]),
    "Reunion": ("v", ["002395", "FFFFFF", "ED2939"]),
    "Romania": ("v", ["002B7F", "FCD116", "CE1126"]),
    "Russia": ("h", ["FFFFFF", "0039A6", "D52B1E"]),
    "Sierra Leone": ("h", ["1EB53A", "FFFFFF", "0072C6"]),
    "Ukraine": ("h", ["0057B7", "FFD700"]),
    "Yemen": ("h", ["CE1126", "FFFFFF", "000000"]),
}


def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) for i in (0, 2, 4))


def flag_pixel(design, x, y):
    kind = design[0]
    if kind == "disc":
        dx, dy = x + 0.5 - W / 2, y + 0.5 - H / 2
        return rgb(design[2] if dx * dx + dy * dy <= (H * 0.3) ** 2 else design[1])
    stripes = design[1]
    if kind == "v":
        return rgb(stripes[x * len(stripes) // W])
    return rgb(stripes[y * len(stripes) // H])


def main():
    names = list(FLAGS)
    rows = (len(names) + COLS - 1) // COLS
    width, height = COLS * W, rows * H
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]  # top row first
    sprites = []
    for i, name in enumerate(names):
        col, row = i % COLS, i // COLS
        for y in range(H):
            for x in range(W):
                pixels[row * H + y][col * W + x] = flag_pixel(FLAGS[name], x, y) + (255,)
        # Sprite rects count from the image's lower-left corner.
        sprites.append({"name": name, "rect": [col * W, height - (row + 1) * H, W, H]})
    raw = b"".join(b"\0" + bytes(v for p in line for v in p) for line in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open("flags.png", "wb") as f:
        f.write(png)
    with open("flags.json", "w", encoding="utf-8") as f:
        json.dump({"texture": "flags.png", "pixelsPerUnit": 20, "sprites": sprites}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
