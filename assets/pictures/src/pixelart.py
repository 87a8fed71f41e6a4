"""A tiny drawing kit for the game's pixel art.

Every picture is a Python script beside this file that defines

    SIZE = (width, height)        # in pixels, exactly as the game expects
    def draw():                   # returns a Canvas (or, for photographs,
        ...                       # a PIL image of SIZE)

and is rebuilt into ../NAME.png (or ../NAME.jpg for photographs) by
build.py. All coordinates are whole pixels, (0, 0) at the top left; every
shape is drawn hard-edged, without anti-aliasing, so the result stays true
pixel art.

Colours are '#RRGGBB' strings or (r, g, b) tuples.
"""

import numpy as np


def rgb(colour):
    if isinstance(colour, str):
        s = colour.lstrip('#')
        return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16))
    return tuple(int(v) for v in colour)


def mix(a, b, t):
    """The colour t of the way from a to b (0 gives a, 1 gives b)."""
    a, b = rgb(a), rgb(b)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, width, height, background='#FFFFFF'):
        self.width = width
        self.height = height
        self.pixels = np.zeros((height, width, 3), dtype=np.uint8)
        self.pixels[:, :] = rgb(background)

    # -- single pixels and boxes -------------------------------------------
    def px(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y, x] = rgb(colour)

    def get(self, x, y):
        return tuple(int(v) for v in self.pixels[y, x])

    def rect(self, x, y, w, h, colour):
        """Filled box with its top-left corner at (x, y)."""
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        if x0 < x1 and y0 < y1:
            self.pixels[y0:y1, x0:x1] = rgb(colour)

    def frame(self, x, y, w, h, colour, thickness=1):
        """Hollow box: a border of the given thickness inside (x, y, w, h)."""
        t = thickness
        self.rect(x, y, w, t, colour)
        self.rect(x, y + h - t, w, t, colour)
        self.rect(x, y, t, h, colour)
        self.rect(x + w - t, y, t, h, colour)

    # -- lines -------------------------------------------------------------
    def line(self, x0, y0, x1, y1, colour, thickness=1):
        """Straight line from (x0, y0) to (x1, y1), both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        half = (thickness - 1) // 2
        while True:
            if thickness == 1:
                self.px(x0, y0, colour)
            else:
                self.rect(x0 - half, y0 - half, thickness, thickness, colour)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, points, colour, thickness=1):
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, colour, thickness)

    # -- filled shapes -----------------------------------------------------
    def ellipse(self, cx, cy, rx, ry, colour):
        """Filled ellipse centred on (cx, cy) with radii rx, ry (may be .5)."""
        ys, xs = np.mgrid[0:self.height, 0:self.width]
        rx, ry = max(rx, 0.5), max(ry, 0.5)
        inside = ((xs - cx) / rx) ** 2 + ((ys - cy) / ry) ** 2 <= 1.0
        self.pixels[inside] = rgb(colour)

    def ellipse_outline(self, cx, cy, rx, ry, colour):
        """One-pixel outline of the ellipse that ellipse() fills."""
        ys, xs = np.mgrid[0:self.height, 0:self.width]
        rx, ry = max(rx, 0.5), max(ry, 0.5)
        inside = ((xs - cx) / rx) ** 2 + ((ys - cy) / ry) ** 2 <= 1.0
        edge = inside.copy()
        edge[1:-1, 1:-1] = inside[1:-1, 1:-1] & ~(
            inside[:-2, 1:-1] & inside[2:, 1:-1] & inside[1:-1, :-2] & inside[1:-1, 2:])
        self.pixels[edge] = rgb(colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def polygon(self, points, colour):
        """Filled polygon through the given (x, y) corners (pixel centres)."""
        ys, xs = np.mgrid[0:self.height, 0:self.width]
        inside = np.zeros((self.height, self.width), dtype=bool)
        n = len(points)
        for i in range(n):
            xa, ya = points[i]
            xb, yb = points[(i + 1) % n]
            if ya == yb:
                continue
            crosses = ((ys >= min(ya, yb)) & (ys < max(ya, yb)))
            xcross = xa + (ys - ya) * (xb - xa) / (yb - ya)
            inside ^= crosses & (xs < xcross)
        self.pixels[inside] = rgb(colour)
        # The edges themselves belong to the shape too.
        for i in range(n):
            xa, ya = points[i]
            xb, yb = points[(i + 1) % n]
            self.line(int(round(xa)), int(round(ya)), int(round(xb)), int(round(yb)), colour)

    def flood(self, x, y, colour):
        """Fill the 4-connected area of the colour found at (x, y)."""
        target = self.get(x, y)
        new = rgb(colour)
        if target == new:
            return
        stack = [(x, y)]
        while stack:
            px, py = stack.pop()
            if not (0 <= px < self.width and 0 <= py < self.height):
                continue
            if self.get(px, py) != target:
                continue
            self.pixels[py, px] = new
            stack.extend(((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)))

    # -- hand-drawn pieces -------------------------------------------------
    def sprite(self, x, y, rows, palette):
        """Blit a text pixel map: one string per row, one character per
        pixel, each character looked up in palette ('.' and ' ' are left
        untouched unless the palette names them)."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in palette:
                    self.px(x + i, y + j, palette[ch])
                elif ch not in '. ':
                    raise KeyError(f'sprite character {ch!r} has no colour')

    def replace(self, old, new):
        """Change every pixel of one colour to another."""
        mask = np.all(self.pixels == np.array(rgb(old), dtype=np.uint8), axis=2)
        self.pixels[mask] = rgb(new)

    def flip_horizontal(self):
        self.pixels = self.pixels[:, ::-1].copy()

    def paste(self, other, x, y, transparent=None):
        """Copy another canvas onto this one; pixels of the transparent
        colour (if given) are skipped."""
        for j in range(other.height):
            for i in range(other.width):
                c = other.get(i, j)
                if transparent is not None and c == rgb(transparent):
                    continue
                self.px(x + i, y + j, c)

    def to_image(self):
        from PIL import Image
        return Image.fromarray(self.pixels, 'RGB')
