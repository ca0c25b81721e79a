#!/usr/bin/env python3
"""Draws the page's app icons (the home-screen icon of an installed game): one of the game's round
drag knobs pulling towards a glowing target point, on the game's dark backdrop. Writes
icon-192.png and icon-512.png into the given folder; plain Python (zlib), no image library.

  make_icons.py OUT_FOLDER
"""
import math
import struct
import sys
import zlib


def png(width, height, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    rows = b"".join(b"\0" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def icon(size):
    backdrop_top, backdrop_bottom = (40, 28, 70), (18, 12, 34)
    knob, knob_edge = (255, 196, 40), (214, 120, 20)
    target, glow = (90, 230, 160), (90, 230, 160)
    out = bytearray(size * size * 4)
    s = float(size)
    kx, ky, kr = 0.36 * s, 0.62 * s, 0.20 * s  # the knob
    tx, ty, tr = 0.70 * s, 0.30 * s, 0.09 * s  # the target point
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            color = mix(backdrop_top, backdrop_bottom, py / s)
            # The target's glow, then its ring and dot.
            dt = math.hypot(px - tx, py - ty)
            if dt < 2.6 * tr:
                color = mix(color, glow, max(0.0, 1.0 - dt / (2.6 * tr)) ** 2 * 0.6)
            if abs(dt - tr) < 0.22 * tr or dt < 0.45 * tr:
                color = target
            # The pull: a dotted line from the knob to the target.
            lx, ly = tx - kx, ty - ky
            length = math.hypot(lx, ly)
            along = ((px - kx) * lx + (py - ky) * ly) / length
            across = abs((px - kx) * ly - (py - ky) * lx) / length
            if 1.15 * kr < along < length - 1.4 * tr and across < 0.016 * s and int(along / (0.03 * s)) % 2 == 0:
                color = (255, 255, 255)
            # The knob, lit from the upper left.
            dk = math.hypot(px - kx, py - ky)
            if dk < kr:
                shade = 1.0 - 0.5 * math.hypot(px - (kx - 0.35 * kr), py - (ky - 0.35 * kr)) / (1.6 * kr)
                color = mix(knob_edge, knob, max(0.0, min(1.0, shade)))
                if dk > 0.86 * kr:
                    color = knob_edge
            i = (y * size + x) * 4
            out[i:i + 4] = bytes(color) + b"\xff"
    return png(size, size, bytes(out))


def main():
    folder = sys.argv[1]
    for size in (192, 512):
        with open("%s/icon-%d.png" % (folder, size), "wb") as f:
            f.write(icon(size))


if __name__ == "__main__":
    main()
