#!/usr/bin/env python3
# Writes fuzz/seeds/font/tiny.ttf: a TrueType font of 572 bytes (head, hhea, maxp, hmtx, cmap 4,
# loca, glyf, kern, name, post; glyphs .notdef, A, V and space; A-V kerned), small enough that the
# font harness mutates every table of it many times a second.
#   python3 fuzz/seeds/make_tiny_font.py fuzz/seeds/font/tiny.ttf
import struct
import sys
def table_checksum(data):
    data += b'\0' * ((4 - len(data) % 4) % 4)
    return sum(struct.unpack('>%dI' % (len(data) // 4), data)) & 0xffffffff
upem = 1000
# glyphs: 0 .notdef (box), 1 'A' (triangle), 2 'V' (triangle down), 3 space (empty)
def simple_glyph(contours):
    pts = [p for c in contours for p in c]
    xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
    out = struct.pack('>hhhhh', len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c); out += struct.pack('>H', end)
    out += struct.pack('>H', 0)  # no instructions
    out += bytes([1] * len(pts))  # on-curve, full x/y shorts
    px = 0
    for x, _ in pts: out += struct.pack('>h', x - px); px = x
    py = 0
    for _, y in pts: out += struct.pack('>h', y - py); py = y
    if len(out) % 2: out += b'\0'
    return out
glyphs = [simple_glyph([[(50, 0), (50, 700), (450, 700), (450, 0)], [(100, 50), (400, 50), (400, 650), (100, 650)]]),
          simple_glyph([[(0, 0), (300, 700), (600, 0)]]),
          simple_glyph([[(0, 700), (600, 700), (300, 0)]]),
          b'']
glyf = b''; loca = []
for g in glyphs: loca.append(len(glyf)); glyf += g
loca.append(len(glyf))
loca_t = b''.join(struct.pack('>I', o) for o in loca)
n = len(glyphs)
head = struct.pack('>IIIIHHQQhhhhHHhhh', 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, upem, 0, 0, 0, 0, 600, 700, 0, 8, 2, 1, 0)
hhea = struct.pack('>IhhhHhhhhhhhhhhhH', 0x00010000, 800, -200, 90, 650, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0, n)
maxp = struct.pack('>IHHHHHHHHHHHHHH', 0x00010000, n, 8, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
hmtx = b''.join(struct.pack('>Hh', a, l) for a, l in [(500, 50), (600, 0), (600, 0), (250, 0)])
# cmap format 4: ' ' -> 3, 'A' -> 1, 'V' -> 2
segs = [(0x20, 0x20, 3 - 0x20), (0x41, 0x41, 1 - 0x41), (0x56, 0x56, 2 - 0x56), (0xFFFF, 0xFFFF, 1)]
segx2 = len(segs) * 2
sub = struct.pack('>HHHHHHH', 4, 0, 0, segx2, 8, 2, 0)
sub += b''.join(struct.pack('>H', e) for _, e, _ in segs) + b'\0\0'
sub += b''.join(struct.pack('>H', s) for s, _, _ in segs)
sub += b''.join(struct.pack('>h', d if d < 32768 else d - 65536) for _, _, d in segs)
sub += b''.join(struct.pack('>H', 0) for _ in segs)
sub = sub[:2] + struct.pack('>H', len(sub)) + sub[4:]
cmap = struct.pack('>HHHHI', 0, 1, 3, 1, 12) + sub
# kern format 0: A V -> -80
pairs = struct.pack('>HHh', 1, 2, -80)
subk = struct.pack('>HHHHHHH', 0, 14 + len(pairs), 1, 1, 6, 0, 0) + pairs
kern = struct.pack('>HH', 0, 1) + subk
name = struct.pack('>HHH', 0, 0, 6)
post = struct.pack('>IIhhIIIII', 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
tables = {b'cmap': cmap, b'glyf': glyf, b'head': head, b'hhea': hhea, b'hmtx': hmtx, b'kern': kern,
          b'loca': loca_t, b'maxp': maxp, b'name': name, b'post': post}
tags = sorted(tables)
num = len(tags)
offset = 12 + 16 * num
dir_ = b''; body = b''
for t in tags:
    d = tables[t]
    dir_ += struct.pack('>4sIII', t, table_checksum(d), offset + len(body), len(d))
    body += d + b'\0' * ((4 - len(d) % 4) % 4)
es = 1
while es * 2 <= num: es *= 2
header = struct.pack('>IHHHH', 0x00010000, num, es * 16, {1:0,2:1,4:2,8:3,16:4}[es], num * 16 - es * 16)
font = header + dir_ + body
open(sys.argv[1] if len(sys.argv) > 1 else 'tiny.ttf', 'wb').write(font)
