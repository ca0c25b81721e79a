"""Reads the game's PNG screenshots (8-bit RGB or RGBA, no interlace) and compares regions of them,
with nothing but the standard library. Regions are (x, y, w, h) in pixels from the lower-left
corner, as the game's screen positions are."""
import struct
import zlib


def read_png(path, top_rows=None):
    """The picture's rows, top first; with top_rows, only that many from the top are decoded."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6), (path, depth, color)
        elif kind == b"IDAT":
            idat += body
    bpp = 3 if color == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height if top_rows is None else min(top_rows, height)):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return {"w": width, "h": height, "bpp": bpp, "rows": rows}


def region(image, box):
    """The RGB bytes of box (x, y, w, h), y from the bottom."""
    x, y, w, h = box
    out = bytearray()
    bpp = image["bpp"]
    for row in range(image["h"] - y - h, image["h"] - y):
        line = image["rows"][row]
        for px in range(x, x + w):
            out += line[px * bpp:px * bpp + 3]
    return bytes(out)


def difference(a, b, box):
    """Mean absolute difference per channel of box in two images, 0..255."""
    ra, rb = region(a, box), region(b, box)
    return sum(abs(p - q) for p, q in zip(ra, rb)) / len(ra)


def scene_rect(path, object_path):
    """The "rect" of the object at object_path ("Framework/CommonUI/ExitScreen/Panel") in a scene
    or template file of the game's data."""
    import json
    doc = json.load(open(path))
    objects = doc["objects"] if "objects" in doc else [doc["object"]]
    names = object_path.split("/")
    if "object" in doc:
        names = names[1:] if names[0] == doc["object"]["name"] else names
        objects = doc["object"].get("children", [])
    for name in names:
        match = [o for o in objects if o["name"] == name]
        assert match, (path, object_path, name)
        found, objects = match[0], match[0].get("children", [])
    return found["rect"]


def centred_box(rect, width, height, scale, inset=0):
    """Screen box (x, y, w, h) of a rect anchored and pivoted at the centre of a full-screen parent,
    on a canvas of `scale` pixels per unit; `inset` pixels taken off every side."""
    (ax, ay), (w, h) = rect["anchoredPosition"], rect["sizeDelta"]
    x0, y0 = width / 2 + (ax - w / 2) * scale, height / 2 + (ay - h / 2) * scale
    return (int(x0) + inset, int(y0) + inset, int(w * scale) - 2 * inset, int(h * scale) - 2 * inset)


def max_difference(a, b, box):
    """Largest absolute difference of any channel of box in two images, 0..255."""
    return max(abs(p - q) for p, q in zip(region(a, box), region(b, box)))


def luminance(rgb):
    """Relative luminance of an sRGB colour (bytes), as the contrast ratio of the web's accessibility
    guidelines defines it."""
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def text_contrast(with_text, without_text, box=None):
    """The contrast ratio of a text against what is behind it, from two pictures of the same frame,
    one with the text and one without: the text's pixels are where the two differ most (the cores
    of its glyphs, the strongest tenth of the differing pixels), its colour is theirs in the first
    picture and the background theirs in the second. Returns (ratio, glyph pixels found); the ratio
    is the median over those pixels."""
    w, h, bpp = with_text["w"], with_text["h"], with_text["bpp"]
    x0, y0, bw, bh = box or (0, 0, w, h)
    found = []
    for row in range(h - y0 - bh, h - y0):
        a, b = with_text["rows"][row], without_text["rows"][row]
        for x in range(x0, x0 + bw):
            p, q = a[x * bpp:x * bpp + 3], b[x * bpp:x * bpp + 3]
            d = sum(abs(i - j) for i, j in zip(p, q))
            if d > 60:
                found.append((d, p, q))
    if not found:
        return 0.0, 0
    found.sort(key=lambda f: -f[0])
    cores = found[:max(1, len(found) // 10)]
    ratios = []
    for _, p, q in cores:
        lp, lq = luminance(p), luminance(q)
        ratios.append((max(lp, lq) + 0.05) / (min(lp, lq) + 0.05))
    ratios.sort()
    return ratios[len(ratios) // 2], len(found)
