"""The hero struck down: a black silhouette with spiky hair and white
crosses for eyes, inside a jagged yellow burst; on white."""

import math

from pixelart import Canvas
from _faces import edge, ell, fill, paint, poly, sprite

SIZE = (53, 49)

BACKGROUND = '#FFFFFF'
BURST_EDGE = '#D06000'
BURST = '#F8D818'
BURST_CORE = '#FFF488'
SILHOUETTE = '#000000'
SHADOW_RIM = '#383838'
CROSS = '#FFFFFF'


def star(cx, cy, outer, inner, points, twist=0.0, wobble=()):
    """Corners of a jagged burst: `points` spikes alternating between the
    outer and inner radius; wobble scales individual spikes."""
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        if i % 2 == 0 and wobble:
            r *= wobble[(i // 2) % len(wobble)]
        a = twist + math.pi * i / points
        corners.append((round(cx + r * math.cos(a)), round(cy + r * math.sin(a))))
    return corners


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- the yellow burst, with a paler core --------------------------------
    burst = poly(c, star(26, 24, 27, 16, 13, 0.2, (1.0, 0.85, 0.95, 0.8, 1.0, 0.9)))
    paint(c, burst, BURST, BURST_EDGE)
    core = poly(c, star(26, 24, 19, 12, 13, 0.45, (1.0, 0.8, 0.9)))
    fill(c, core, BURST_CORE)

    # -- shoulders ---------------------------------------------------------
    body = poly(c, [(12, 49), (14, 43), (20, 39), (32, 39), (38, 43), (40, 49)])
    fill(c, body, SILHOUETTE)

    # -- head with spiky hair ------------------------------------------------
    head = ell(c, 26, 28, 7.5, 8) | poly(c, [(21, 32), (31, 32), (26, 38)])
    fill(c, head, SILHOUETTE)
    hair = poly(c, [
        (19, 29), (14, 27), (17, 24), (12, 20), (18, 19), (16, 13), (21, 16),
        (23, 10), (26, 15), (30, 10), (31, 16), (36, 13), (35, 19), (41, 20),
        (36, 24), (39, 27), (33, 29)])
    fill(c, hair, SILHOUETTE)
    figure = body | head | hair
    # a faint rim on one side so the shape keeps its form
    fill(c, edge(figure, -1, 0, 1) & ~edge(figure, 0, 1, 1), SHADOW_RIM)

    # -- white crosses for eyes -----------------------------------------------
    cross = ['WW..WW',
             '.WWWW.',
             '..WW..',
             '.WWWW.',
             'WW..WW']
    sprite(c, 19, 25, cross, {'W': CROSS})
    sprite(c, 28, 25, cross, {'W': CROSS})
    # a small open mouth, dazed
    sprite(c, 25, 33, ['WW',
                       'WW'], {'W': CROSS})
    return c
