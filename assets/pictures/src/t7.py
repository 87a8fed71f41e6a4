"""The hero: black spiky hair, stern eyes, red shirt; on white."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (45, 43)

BACKGROUND = '#FFFFFF'
OUTLINE = '#181018'
SKIN = '#F8C898'
SKIN_SHADE = '#D89060'
HAIR = '#141420'
HAIR_LIGHT = '#485070'
SHIRT = '#D82828'
SHIRT_SHADE = '#901820'
SHIRT_LIGHT = '#F86050'
EYE_WHITE = '#FFFFFF'
IRIS = '#5A3020'
PUPIL = '#201010'
MOUTH = '#A04838'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- shirt: broad shoulders with a round collar --------------------------
    shirt = poly(c, [(0, 43), (1, 38), (8, 34), (16, 32), (28, 32), (36, 34),
                     (43, 38), (44, 43)])
    paint(c, shirt, SHIRT, OUTLINE)
    fill(c, edge(shirt, 1, 0, 3), SHIRT_SHADE)
    fill(c, edge(shirt, 0, -1, 1) & box(c, 2, 0, 12, 43), SHIRT_LIGHT)
    c.line(12, 38, 11, 42, SHIRT_SHADE)          # creases under the arms
    c.line(32, 38, 33, 42, SHIRT_SHADE)

    # -- neck and collar -----------------------------------------------------
    neck = box(c, 18, 27, 9, 8)
    paint(c, neck, SKIN, OUTLINE)
    fill(c, box(c, 18, 29, 9, 2), SKIN_SHADE)   # shadow under the chin
    collar = poly(c, [(15, 33), (18, 34), (22, 36), (26, 34), (29, 33), (30, 35),
                      (22, 38), (14, 35)])
    paint(c, collar, SHIRT_SHADE, OUTLINE)

    # -- ears and face ---------------------------------------------------------
    for x in (12, 32):
        paint(c, ell(c, x, 20, 2, 3), SKIN, OUTLINE)
    face = ell(c, 22, 17, 9.5, 10) | poly(c, [(13, 19), (31, 19), (28, 27), (22, 30), (16, 27)])
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 2) & box(c, 0, 15, 45, 20), SKIN_SHADE)

    # -- spiky black hair -----------------------------------------------------
    hair = poly(c, [
        (12, 21), (11, 15), (4, 13), (9, 10), (3, 5), (11, 6), (9, 0), (16, 4),
        (21, 0), (24, 4), (30, 0), (31, 5), (39, 3), (35, 9), (41, 12), (34, 15),
        (33, 21),
        # fringe, right to left
        (31, 12), (29, 12), (27, 9), (24, 11), (22, 8), (19, 11), (17, 9),
        (15, 12), (14, 11)])
    paint(c, hair, HAIR, OUTLINE)
    for points in ([(10, 6), (15, 8)], [(21, 3), (22, 7)], [(30, 3), (28, 7)],
                   [(8, 11), (12, 11)]):
        c.line(*points[0], *points[1], HAIR_LIGHT)

    # -- stern eyes: heavy brows drawn down towards the nose, a thick upper
    #    lid over a narrow eye, a dark iris under it -------------------------
    pal = {'K': OUTLINE, 'W': EYE_WHITE, 'I': IRIS, 'P': PUPIL, 'H': HAIR,
           'S': SKIN_SHADE}
    brow = ['HHH.....',
            '.HHHHH..',
            '....HHHH']
    eye = ['KKKKKKK.',
           '.WIPPWK.',
           '.WIIIK..',
           '..KKK...']
    sprite(c, 13, 14, brow, pal)
    sprite(c, 24, 14, brow, pal, mirror=True)
    sprite(c, 13, 17, eye, pal)
    sprite(c, 24, 17, eye, pal, mirror=True)

    # -- nose and a firm mouth -------------------------------------------------
    c.px(22, 22, SKIN_SHADE)
    c.px(23, 23, SKIN_SHADE)
    c.line(20, 26, 24, 26, MOUTH)            # pressed shut
    c.line(21, 27, 23, 27, SKIN_SHADE)
    return c
