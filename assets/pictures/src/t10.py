"""The escort: black spiky hair, angry brows, blue scarf, green jacket; on white."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (45, 43)

BACKGROUND = '#FFFFFF'
OUTLINE = '#181018'
SKIN = '#F8C898'
SKIN_SHADE = '#D89060'
HAIR = '#141420'
HAIR_LIGHT = '#485070'
JACKET = '#38A040'
JACKET_SHADE = '#1F6A2C'
JACKET_LIGHT = '#70D068'
SCARF = '#2860D0'
SCARF_SHADE = '#183C8C'
SCARF_LIGHT = '#60A0F0'
EYE_WHITE = '#FFFFFF'
IRIS = '#3A3050'
PUPIL = '#100810'
MOUTH = '#802820'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- green jacket with an open front -----------------------------------------
    jacket = poly(c, [(0, 43), (1, 37), (8, 33), (16, 31), (28, 31), (36, 33),
                      (43, 37), (44, 43)])
    paint(c, jacket, JACKET, OUTLINE)
    fill(c, edge(jacket, 1, 0, 3), JACKET_SHADE)
    fill(c, edge(jacket, 0, -1, 1) & box(c, 2, 0, 12, 43), JACKET_LIGHT)
    c.line(11, 37, 10, 42, JACKET_SHADE)          # creases under the arms
    c.line(33, 37, 34, 42, JACKET_SHADE)
    c.polyline([(17, 34), (19, 42)], OUTLINE)     # edges of the open front
    c.polyline([(27, 34), (25, 42)], OUTLINE)
    fill(c, poly(c, [(18, 34), (26, 34), (24, 42), (20, 42)]), JACKET_SHADE)

    # -- neck ------------------------------------------------------------------
    paint(c, box(c, 18, 26, 9, 5), SKIN, OUTLINE)
    fill(c, box(c, 18, 28, 9, 2), SKIN_SHADE)

    # -- blue scarf wrapped round the neck, one end hanging down the front ----
    tail = poly(c, [(24, 33), (29, 33), (30, 42), (24, 42)])
    paint(c, tail, SCARF, OUTLINE)
    fill(c, edge(tail, 1, 0, 2), SCARF_SHADE)
    c.line(24, 40, 30, 40, SCARF_SHADE)          # fringe stripe at the end
    wrap = ell(c, 22, 31, 10, 3.5)
    paint(c, wrap, SCARF, OUTLINE)
    fill(c, edge(wrap, 0, 1, 1) | edge(wrap, 1, 0, 2), SCARF_SHADE)
    c.line(16, 30, 21, 30, SCARF_LIGHT)
    c.line(26, 30, 26, 33, SCARF_SHADE)          # the knot's fold

    # -- ears and face ---------------------------------------------------------
    for x in (12, 32):
        paint(c, ell(c, x, 19, 2, 3), SKIN, OUTLINE)
    face = ell(c, 22, 16, 9.5, 10) | poly(c, [(13, 18), (31, 18), (28, 26), (22, 29), (16, 26)])
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 2) & box(c, 0, 14, 45, 14), SKIN_SHADE)

    # -- spiky black hair, swept up and back -----------------------------------
    hair = poly(c, [
        (12, 20), (10, 14), (2, 14), (8, 10), (1, 6), (10, 6), (7, 0), (15, 3),
        (19, -1), (22, 3), (27, -1), (29, 4), (36, 1), (34, 6), (42, 7), (35, 11),
        (40, 15), (33, 14), (33, 20),
        # fringe, right to left
        (31, 10), (30, 12), (27, 8), (25, 11), (22, 8), (20, 11), (17, 8),
        (14, 12), (14, 10)])
    paint(c, hair, HAIR, OUTLINE)
    for points in ([(9, 5), (14, 7)], [(19, 2), (20, 6)], [(27, 2), (26, 6)],
                   [(34, 4), (31, 7)], [(5, 11), (10, 11)]):
        c.line(*points[0], *points[1], HAIR_LIGHT)

    # -- angry eyes: brows slanting hard down towards the nose ---------------
    pal = {'K': OUTLINE, 'W': EYE_WHITE, 'I': IRIS, 'P': PUPIL, 'H': HAIR}
    brow = ['HH....',
            'HHHH..',
            '.HHHHH',
            '....HH']
    eye = ['KKKK..',
           'KWWKKK',
           'KWIPIK',
           '.KKKKK']
    sprite(c, 14, 12, brow, pal)
    sprite(c, 25, 12, brow, pal, mirror=True)
    sprite(c, 14, 16, eye, pal)
    sprite(c, 25, 16, eye, pal, mirror=True)
    c.px(22, 15, SKIN_SHADE)                      # furrow between the brows

    # -- nose and a gritted, turned-down mouth -------------------------------
    c.px(22, 21, SKIN_SHADE)
    c.px(23, 22, SKIN_SHADE)
    sprite(c, 19, 24, ['.KKKKK.',
                       'KWWWWWK',
                       'K.....K'], {'K': MOUTH, 'W': EYE_WHITE})
    return c
