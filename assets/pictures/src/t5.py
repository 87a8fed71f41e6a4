"""The demon king: a black demon with curved yellow horns, yellow eyes and
a fanged grin, in purple armour with a blue gem; on dark blue."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (61, 60)

BACKGROUND = '#004080'
OUTLINE = '#000000'
SKIN = '#101018'
SKIN_RIM = '#3C3C5C'
HORN = '#F0C818'
HORN_SHADE = '#B07C10'
HORN_LIGHT = '#FFF488'
EYE = '#FFE020'
PUPIL = '#000000'
MOUTH = '#A01828'
MOUTH_DARK = '#500818'
FANG = '#FFFFFF'
ARMOUR = '#7434A8'
ARMOUR_SHADE = '#48186C'
ARMOUR_LIGHT = '#A868E0'
GEM = '#2080F8'
GEM_SHADE = '#1040A0'
GEM_LIGHT = '#C0E8FF'


def mirrored(points):
    return [(60 - x, y) for x, y in points]


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- black neck --------------------------------------------------------
    paint(c, box(c, 23, 36, 15, 10), SKIN, OUTLINE)

    # -- purple armour: chest plate and spiked pauldrons --------------------
    chest = poly(c, [(12, 60), (14, 46), (22, 42), (38, 42), (46, 46), (48, 60)])
    paint(c, chest, ARMOUR, OUTLINE)
    fill(c, edge(chest, 1, 0, 3), ARMOUR_SHADE)
    fill(c, edge(chest, 0, -1, 1), ARMOUR_LIGHT)
    c.polyline([(22, 44), (30, 49), (38, 44)], ARMOUR_SHADE)     # plate seam
    for points in ([(0, 46), (3, 38), (8, 40), (10, 33), (15, 39), (20, 40),
                    (24, 48), (20, 60), (0, 60)],):
        for side in (points, mirrored(points)):
            pauldron = poly(c, side)
            paint(c, pauldron, ARMOUR, OUTLINE)
            fill(c, edge(pauldron, 0, 1, 4), ARMOUR_SHADE)
            fill(c, edge(pauldron, 0, -1, 1), ARMOUR_LIGHT)
    c.line(2, 50, 21, 50, OUTLINE)                # a band across each pauldron
    c.line(39, 50, 58, 50, OUTLINE)
    c.line(2, 51, 21, 51, ARMOUR_LIGHT)
    c.line(39, 51, 58, 51, ARMOUR_LIGHT)

    # -- the blue gem set in the chest ---------------------------------------
    gem = poly(c, [(30, 49), (34, 53), (30, 58), (26, 53)])
    paint(c, gem, GEM, OUTLINE)
    fill(c, edge(gem, 1, 0, 1) | edge(gem, 0, 1, 1), GEM_SHADE)
    c.px(29, 52, GEM_LIGHT)
    c.px(28, 53, GEM_LIGHT)
    c.px(29, 51, GEM_LIGHT)

    # -- curved yellow horns ---------------------------------------------------
    horn = [(22, 17), (15, 17), (9, 14), (5, 9), (4, 1), (8, 6), (12, 9), (18, 10), (23, 10)]
    for side in (horn, mirrored(horn)):
        h = poly(c, side)
        paint(c, h, HORN, OUTLINE)
        fill(c, edge(h, 0, 1, 1), HORN_SHADE)
    for side in ([(6, 4), (7, 9), (11, 12)], mirrored([(6, 4), (7, 9), (11, 12)])):
        c.polyline(side, HORN_LIGHT)

    # -- the black head, with a cold rim of light ------------------------
    head = ell(c, 30, 23, 11.5, 13) | poly(c, [(19, 26), (41, 26), (38, 36), (30, 40), (22, 36)])
    ear = [(20, 20), (11, 14), (14, 23), (20, 31)]
    for side in (ear, mirrored(ear)):
        e = poly(c, side)
        paint(c, e, SKIN, OUTLINE)
        fill(c, edge(e, 0, -1, 1), SKIN_RIM)
    paint(c, head, SKIN, OUTLINE)
    fill(c, edge(head, -1, 0, 1) | edge(head, 0, -1, 1), SKIN_RIM)

    # -- burning yellow eyes, slanting down to the nose ------------------
    pal = {'Y': EYE, 'K': PUPIL, 'S': SKIN_RIM}
    eye = ['SSS.....',
           'YYY.....',
           '.YYYYY..',
           '..YYKYYY',
           '....YYYY']
    sprite(c, 20, 19, eye, pal)
    sprite(c, 33, 19, eye, pal, mirror=True)

    # -- a wide grin full of fangs ---------------------------------------------
    pal = {'K': MOUTH_DARK, 'R': MOUTH, 'W': FANG}
    sprite(c, 21, 28, ['W.................W',
                       'KWWWWWWWWWWWWWWWWWK',
                       '.KRWRRRRRRRRRRRWRK.',
                       '..KRRRRRRRRRRRRRK..',
                       '...KWRRRRRRRRRWK...',
                       '.....KKKKKKKKK.....'], pal)
    return c
