"""Shared helpers for the character faces (t1 .. t10).

The faces are built from filled shapes that each get a bold one-pixel
outline, plus shading bands along one side, plus small hand-drawn sprites
for eyes and mouths. Shapes are boolean masks the size of the canvas, so
they can be combined (mask_a | mask_b, mask_a & ~mask_b) before painting.

Not a picture itself: build.py should skip it like the drawing kit.
"""

import numpy as np

from pixelart import Canvas, rgb


# -- masks -----------------------------------------------------------------
def _scratch(canvas):
    return Canvas(canvas.width, canvas.height, '#000000')


def _mask_of(scratch):
    return np.any(scratch.pixels != 0, axis=2)


def poly(canvas, points):
    """Mask of a filled polygon."""
    s = _scratch(canvas)
    s.polygon(points, '#FFFFFF')
    return _mask_of(s)


def ell(canvas, cx, cy, rx, ry):
    """Mask of a filled ellipse."""
    s = _scratch(canvas)
    s.ellipse(cx, cy, rx, ry, '#FFFFFF')
    return _mask_of(s)


def box(canvas, x, y, w, h):
    """Mask of a filled box."""
    s = _scratch(canvas)
    s.rect(x, y, w, h, '#FFFFFF')
    return _mask_of(s)


def thick_line(canvas, points, thickness=1):
    """Mask of a polyline."""
    s = _scratch(canvas)
    s.polyline(points, '#FFFFFF', thickness)
    return _mask_of(s)


def empty(canvas):
    return np.zeros((canvas.height, canvas.width), dtype=bool)


def shift(mask, dx, dy):
    """The mask moved by (dx, dy); what moves in from the border is empty."""
    out = np.zeros_like(mask)
    h, w = mask.shape
    xs0, xs1 = max(0, -dx), min(w, w - dx)
    ys0, ys1 = max(0, -dy), min(h, h - dy)
    out[ys0 + dy:ys1 + dy, xs0 + dx:xs1 + dx] = mask[ys0:ys1, xs0:xs1]
    return out


def grow(mask, diagonal=False):
    """The mask plus every pixel touching it."""
    out = mask | shift(mask, 1, 0) | shift(mask, -1, 0) | shift(mask, 0, 1) | shift(mask, 0, -1)
    if diagonal:
        for dx in (-1, 1):
            for dy in (-1, 1):
                out |= shift(mask, dx, dy)
    return out


def edge(mask, dx, dy, width=1):
    """The pixels of the mask within `width` steps of its border on the
    side that (dx, dy) points to: the band to shade on that side."""
    out = np.zeros_like(mask)
    for k in range(1, width + 1):
        out |= mask & ~shift(mask, -dx * k, -dy * k)
    return out


# -- painting ----------------------------------------------------------------
def fill(canvas, mask, colour):
    canvas.pixels[mask] = rgb(colour)


def paint(canvas, mask, colour, outline=None, diagonal=False):
    """Fill the mask, first drawing a one-pixel outline around it."""
    if outline is not None:
        fill(canvas, grow(mask, diagonal), outline)
    fill(canvas, mask, colour)


def outline_all(canvas, background, colour):
    """Give the whole figure a silhouette outline: every background pixel
    that touches a non-background pixel takes the outline colour."""
    bg = np.all(canvas.pixels == np.array(rgb(background), dtype=np.uint8), axis=2)
    ring = grow(~bg) & bg
    fill(canvas, ring, colour)


def sprite(canvas, x, y, rows, palette, mirror=False):
    """canvas.sprite, optionally mirrored left to right (for the other eye)."""
    if mirror:
        width = max(len(r) for r in rows)
        rows = [r.ljust(width)[::-1] for r in rows]
    canvas.sprite(x, y, rows, palette)


def spikes(base_left, base_right, base_y, tips):
    """Corner list for a crown of hair spikes: starts at (base_left, base_y),
    zigzags through the tips given left to right (each tip is
    (x, y, valley_x, valley_y) with the valley after it, or (x, y) for the
    last), and ends at (base_right, base_y)."""
    points = [(base_left, base_y)]
    for tip in tips:
        points.append(tip[:2])
        if len(tip) == 4:
            points.append(tip[2:])
    points.append((base_right, base_y))
    return points
