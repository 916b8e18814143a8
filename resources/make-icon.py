#!/usr/bin/env python3
"""Draws ZEMOK's program icon, resources/zemok.ico: a bold orange "Z" over a script page.

The icon holds a 32x32 and a 16x16 image, 32-bit colour with alpha (and the AND mask older
systems use). The shapes are polygons on a 32-unit grid, each filled and outlined; every pixel
is the average of 8x8 samples, so the edges are smooth. Standard library only:
    python3 resources/make-icon.py [out.ico]
"""

import math
import struct
import sys
from pathlib import Path

SAMPLES = 8  # per pixel and direction

PAGE = (255, 255, 255)
PAGE_EDGE = (58, 64, 76)
FOLD = (214, 222, 234)
TEXT = (112, 140, 184)
Z_FILL = (232, 102, 24)
Z_EDGE = (92, 34, 4)
Z_SMALL = (214, 84, 10)


class Shape:
    """A polygon (points on the 32-unit grid) with a fill and an outline `edge` pixels wide."""

    def __init__(self, points, fill, edge_colour=None, edge=0.0):
        self.points = points
        self.fill = fill
        self.edge_colour = edge_colour
        self.edge = edge

    def colour_at(self, x, y, edge_units):
        """The colour at a point, or None outside the polygon."""
        if not inside(self.points, x, y):
            return None
        if self.edge and distance_to_outline(self.points, x, y) < self.edge * edge_units:
            return self.edge_colour
        return self.fill


def inside(points, x, y):
    result = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def distance_to_outline(points, x, y):
    best = math.inf
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def rect(left, top, right, bottom, fill):
    return Shape([(left, top), (right, top), (right, bottom), (left, bottom)], fill)


def shapes(size):
    """The drawing for one image size, back to front."""
    if size >= 32:
        page = [(3, 1.5), (19, 1.5), (25, 7.5), (25, 29), (3, 29)]
        fold = [(19, 1.5), (25, 7.5), (19, 7.5)]
        z = [(9, 11), (30, 11), (30, 15.5), (17, 25.5), (30, 25.5), (30, 30.5), (9, 30.5), (9, 26),
             (22, 15.5), (9, 15.5)]
        drawing = [Shape(page, PAGE, PAGE_EDGE, 1.0), Shape(fold, FOLD, PAGE_EDGE, 1.0)]
        # lines of script text, the lower ones cut short by the Z
        drawing += [rect(6, y, 16 if y < 8 else 22, y + 1.25, TEXT) for y in (5, 8.5)]
        drawing += [rect(6, y, 8.5, y + 1.25, TEXT) for y in (12, 15.5, 19, 22.5)]
        return drawing + [Shape(z, Z_FILL, Z_EDGE, 1.0)]
    # 16 pixels: the same picture on whole pixels (2 grid units), the Z without an outline
    page = [(2, 0), (18, 0), (24, 6), (24, 30), (2, 30)]
    fold = [(18, 0), (24, 6), (18, 6)]
    z = [(8, 8), (30, 8), (30, 14), (17, 24), (30, 24), (30, 30), (8, 30), (8, 24), (21, 14), (8, 14)]
    return [Shape(page, PAGE, PAGE_EDGE, 1.0), Shape(fold, FOLD, PAGE_EDGE, 1.0),
            rect(6, 4, 14, 6, TEXT), Shape(z, Z_SMALL)]


def render(size):
    """Rows of (r, g, b, a) pixels, top row first."""
    scale = 32 / size  # grid units per pixel
    drawing = shapes(size)[::-1]  # front first: the first shape that covers a sample wins
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    for shape in drawing:
                        colour = shape.colour_at(x, y, scale)
                        if colour:
                            r, g, b, covered = r + colour[0], g + colour[1], b + colour[2], covered + 1
                            break
            if covered:
                row.append((r // covered, g // covered, b // covered, 255 * covered // SAMPLES**2))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def icon_image(rows):
    """One image of an .ico file: BITMAPINFOHEADER, BGRA pixels and the AND mask, bottom-up."""
    size = len(rows)
    mask_stride = (size + 31) // 32 * 4
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + bytes(mask)


def icon_file(sizes):
    images = [icon_image(render(size)) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent / "zemok.ico"
    target.write_bytes(icon_file([32, 16]))
    print(target)


if __name__ == "__main__":
    main()
