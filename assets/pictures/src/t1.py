"""The shop manager: a smiling young man with green hair, red earrings and
a purple-and-teal jacket; on white. The main face of the game."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (61, 70)

BACKGROUND = '#FFFFFF'
OUTLINE = '#1C1420'
SKIN = '#FAD0A8'
SKIN_SHADE = '#E0A078'
SKIN_BLUSH = '#F4A8A0'
HAIR = '#3CB44C'
HAIR_SHADE = '#227834'
HAIR_LIGHT = '#98E888'
EARRING = '#E02030'
EARRING_LIGHT = '#FF9090'
JACKET = '#7840B0'
JACKET_SHADE = '#4C2478'
JACKET_LIGHT = '#A870E0'
TEAL = '#20B0A8'
TEAL_SHADE = '#127470'
TEAL_LIGHT = '#70E8D8'
SHIRT = '#FFFFFF'
SHIRT_SHADE = '#C8D0DC'
EYE_WHITE = '#FFFFFF'
IRIS = '#2C6A48'
PUPIL = '#102018'
MOUTH = '#A03030'
TONGUE = '#F07070'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- neck ------------------------------------------------------------------
    paint(c, box(c, 24, 42, 13, 14), SKIN, OUTLINE)
    fill(c, box(c, 24, 45, 13, 3), SKIN_SHADE)

    # -- purple jacket with teal collar and cuffs of trim ------------------
    jacket = poly(c, [(0, 70), (1, 62), (6, 57), (16, 53), (24, 52), (37, 52),
                      (45, 53), (55, 57), (60, 62), (60, 70)])
    paint(c, jacket, JACKET, OUTLINE)
    fill(c, edge(jacket, 1, 0, 4), JACKET_SHADE)
    fill(c, edge(jacket, 0, -1, 1) & box(c, 2, 0, 18, 70), JACKET_LIGHT)
    c.line(13, 60, 12, 69, JACKET_SHADE)          # creases at the arms
    c.line(48, 60, 49, 69, JACKET_SHADE)
    # white shirt showing at the open front
    shirt = poly(c, [(23, 52), (38, 52), (34, 70), (27, 70)])
    paint(c, shirt, SHIRT, OUTLINE)
    fill(c, edge(shirt, 1, 0, 1), SHIRT_SHADE)
    c.polyline([(25, 53), (30, 57), (35, 53)], SHIRT_SHADE)
    # teal collar and lapels
    for side in ([(15, 54), (23, 50), (26, 54), (29, 70), (24, 70), (20, 60)],
                 [(46, 54), (38, 50), (35, 54), (32, 70), (37, 70), (41, 60)]):
        lapel = poly(c, side)
        paint(c, lapel, TEAL, OUTLINE)
        fill(c, edge(lapel, 1, 0, 1), TEAL_SHADE)
        fill(c, edge(lapel, -1, 0, 1) & box(c, 0, 52, 61, 8), TEAL_LIGHT)
    # teal stripes down the shoulders
    c.line(7, 60, 4, 69, TEAL)
    c.line(8, 60, 5, 69, TEAL)
    c.line(53, 60, 56, 69, TEAL_SHADE)
    c.line(54, 60, 57, 69, TEAL_SHADE)

    # -- ears, each with a red earring --------------------------------------
    for x in (17, 44):
        ear = ell(c, x, 32, 3, 4.5)
        paint(c, ear, SKIN, OUTLINE)
        fill(c, ell(c, x, 32, 1, 2), SKIN_SHADE)
    for x in (17, 44):
        ring = ell(c, x, 39, 1.5, 2)
        paint(c, ring, EARRING, OUTLINE)
        c.px(x, 38, EARRING_LIGHT)

    # -- face ------------------------------------------------------------------
    face = ell(c, 30.5, 28, 13, 14) | poly(c, [(18, 30), (43, 30), (39, 40), (30.5, 45), (22, 40)])
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 2) & box(c, 0, 22, 61, 22), SKIN_SHADE)

    # -- green hair: a full top, bangs swept to one side --------------------
    hair = poly(c, [
        (17, 33), (15, 24), (15, 15), (19, 8), (25, 4), (29, 1), (31, 3), (38, 2), (36, 5), (44, 8),
        (47, 14), (47, 24), (45, 33), (43, 24), (42, 19),
        # fringe, right to left, sweeping down towards the viewer's left
        (40, 22), (38, 17), (35, 21), (32, 16), (28, 21), (26, 16), (22, 22),
        (21, 17), (19, 25)])
    paint(c, hair, HAIR, OUTLINE)
    fill(c, edge(hair, 1, 0, 3), HAIR_SHADE)
    for a, b in (((20, 11), (26, 7)), ((28, 6), (33, 5)), ((17, 18), (18, 13))):
        c.line(*a, *b, HAIR_LIGHT)
    for a, b in (((27, 12), (24, 18)), ((34, 11), (33, 16)), ((40, 12), (40, 18))):
        c.line(*a, *b, HAIR_SHADE)                # strands in the fringe

    # -- big, bright eyes -------------------------------------------------------
    pal = {'K': OUTLINE, 'W': EYE_WHITE, 'I': IRIS, 'P': PUPIL, 'B': SKIN_BLUSH,
           'H': HAIR_SHADE}
    brow = ['.HHHH.',
            'H....H']
    eye = ['..KKKKK',
           '.KKKKKKK',
           'KWWIIIWK',
           'KWIPWIWK',
           'KWIPPIWK',
           '.KIIIIK.',
           '..KKKK..']
    sprite(c, 22, 23, brow, pal)
    sprite(c, 33, 23, brow, pal, mirror=True)
    sprite(c, 21, 26, eye, pal)
    sprite(c, 32, 26, eye, pal, mirror=True)

    # -- rosy cheeks, nose and a wide friendly smile ----------------------
    c.line(20, 35, 22, 35, SKIN_BLUSH)
    c.line(39, 35, 41, 35, SKIN_BLUSH)
    c.px(31, 33, SKIN_SHADE)
    c.px(30, 34, SKIN_SHADE)
    sprite(c, 26, 37, ['K........K',
                       '.KKKKKKKK.',
                       '.KWWWWWWK.',
                       '..KMTTMK..',
                       '...KKKK...'], {'K': OUTLINE, 'W': EYE_WHITE, 'M': MOUTH, 'T': TONGUE})
    return c
