"""Small drawing helpers shared by the bonus game's pictures (the traveller,
the villagers, the cow, the obstacles). Not a picture itself."""

import numpy as np

from pixelart import rgb

# Every bonus-game picture sits on this flat green box.
GREEN = '#00FF80'


def shape(c, points, fill, line=None):
    """Filled polygon, optionally ringed with a one-pixel line."""
    points = [(int(round(x)), int(round(y))) for x, y in points]
    c.polygon(points, fill)
    if line is not None:
        c.polyline(list(points) + [points[0]], line)


def limb(c, a, b, width_a, width_b, fill, line=None):
    """A tapered bar from point a to point b (an arm, a leg, a branch):
    width_a across at a, width_b across at b."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    length = max((dx * dx + dy * dy) ** 0.5, 1e-6)
    nx, ny = -dy / length, dx / length
    ha, hb = width_a / 2, width_b / 2
    shape(c, [(x0 + nx * ha, y0 + ny * ha), (x1 + nx * hb, y1 + ny * hb),
              (x1 - nx * hb, y1 - ny * hb), (x0 - nx * ha, y0 - ny * ha)],
          fill, line)


def mask_of(c, colour):
    """Boolean map of the pixels that have exactly this colour."""
    return np.all(c.pixels == np.array(rgb(colour), dtype=np.uint8), axis=2)

