"""The president: a grey-haired man with a pink headband and an orange
robe, smiling, holding a bow upright; on white."""

import math

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite, thick_line

SIZE = (85, 78)

BACKGROUND = '#FFFFFF'
OUTLINE = '#20141C'
SKIN = '#F4C49C'
SKIN_SHADE = '#D0906A'
SKIN_DEEP = '#B07050'
HAIR = '#B4B4BC'
HAIR_SHADE = '#7C7C88'
HAIR_LIGHT = '#E4E4EC'
BAND = '#F070A0'
BAND_SHADE = '#C04878'
BAND_LIGHT = '#FFB0D0'
ROBE = '#F08A28'
ROBE_SHADE = '#B85818'
ROBE_LIGHT = '#FFBC68'
UNDER = '#FFFFFF'
UNDER_SHADE = '#C8C8D4'
WOOD = '#8C5224'
WOOD_SHADE = '#5C3214'
WOOD_LIGHT = '#C88848'
STRING = '#A0A0A8'
EYE_WHITE = '#FFFFFF'
IRIS = '#4A3020'
MOUTH = '#8C2828'
TONGUE = '#E86868'


def bow_points(string_x, top, bottom, depth, steps=16):
    """Points along the bow's curve, bulging `depth` pixels to the right."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        y = top + (bottom - top) * t
        x = string_x + depth * math.sin(math.pi * t)
        pts.append((round(x), round(y)))
    return pts


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- the bow, held upright at his side ----------------------------------
    string_x, top, bottom = 66, 3, 76
    c.line(string_x, top + 1, string_x, bottom - 1, STRING)
    limb = thick_line(c, bow_points(string_x, top, bottom, 13), 3)
    paint(c, limb, WOOD, OUTLINE)
    fill(c, edge(limb, 1, 0, 1), WOOD_SHADE)
    fill(c, edge(limb, -1, 0, 1) & box(c, 0, 8, 85, 62), WOOD_LIGHT)
    grip = box(c, 77, 34, 4, 12)
    paint(c, grip, BAND_SHADE, OUTLINE)           # wrapped grip
    for y in (36, 39, 42):
        c.line(77, y, 80, y, BAND)

    # -- orange robe over a white under-robe -----------------------------------
    robe = poly(c, [(0, 78), (1, 66), (6, 58), (18, 53), (28, 51), (46, 51),
                    (56, 53), (66, 58), (70, 66), (71, 78)])
    paint(c, robe, ROBE, OUTLINE)
    fill(c, edge(robe, 1, 0, 4), ROBE_SHADE)
    fill(c, edge(robe, 0, -1, 1) & box(c, 2, 0, 22, 78), ROBE_LIGHT)
    c.polyline([(14, 62), (12, 77)], ROBE_SHADE)  # folds
    c.polyline([(58, 62), (61, 77)], ROBE_SHADE)

    # -- neck and the crossed collar -------------------------------------------
    paint(c, box(c, 29, 42, 15, 11), SKIN, OUTLINE)
    fill(c, box(c, 29, 44, 15, 3), SKIN_SHADE)
    under = poly(c, [(26, 51), (36, 64), (47, 51), (44, 51), (36, 60), (29, 51)])
    paint(c, under, UNDER, OUTLINE)
    fill(c, edge(under, 1, 0, 1), UNDER_SHADE)
    lapel_l = poly(c, [(22, 52), (27, 51), (36, 63), (34, 78), (28, 78)])
    lapel_r = poly(c, [(51, 52), (46, 51), (36, 63), (34, 70)])
    for lapel in (lapel_r, lapel_l):              # the left side crosses over
        paint(c, lapel, ROBE, OUTLINE)
        fill(c, edge(lapel, -1, 0, 1), ROBE_LIGHT)

    # -- arm reaching across to the bow's grip -------------------------------
    sleeve = thick_line(c, [(58, 62), (66, 52), (74, 44)], 9)
    paint(c, sleeve, ROBE, OUTLINE)
    fill(c, edge(sleeve, 0, 1, 2), ROBE_SHADE)
    fill(c, edge(sleeve, 0, -1, 1), ROBE_LIGHT)
    hand = ell(c, 77, 40, 4, 4.5)
    paint(c, hand, SKIN, OUTLINE)
    fill(c, edge(hand, 1, 0, 1) | edge(hand, 0, 1, 1), SKIN_SHADE)
    for y in (38, 40, 42):                        # fingers curled round the grip
        c.line(78, y, 80, y, SKIN_DEEP)

    # -- ears and face -------------------------------------------------------
    for x in (21, 52):
        ear = ell(c, x, 29, 3, 5)
        paint(c, ear, SKIN, OUTLINE)
        fill(c, ell(c, x, 29, 1, 2.5), SKIN_SHADE)
    face = ell(c, 36.5, 26, 15, 16) | poly(c, [(22, 28), (51, 28), (46, 41), (36, 46), (27, 41)])
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 3) & box(c, 0, 16, 85, 30), SKIN_SHADE)

    # -- grey hair: full at the sides, swept up above the band -------------
    hair = poly(c, [(20, 30), (19, 18), (22, 9), (28, 4), (36, 2), (45, 4), (51, 9),
                    (54, 18), (53, 30), (50, 24), (50, 14), (23, 14), (23, 24)])
    paint(c, hair, HAIR, OUTLINE)
    fill(c, edge(hair, 1, 0, 2), HAIR_SHADE)
    for a, b in (((26, 9), (31, 5)), ((33, 4), (38, 3)), ((42, 5), (46, 8)),
                 ((21, 20), (21, 26))):
        c.line(*a, *b, HAIR_LIGHT)
    for a, b in (((29, 12), (33, 7)), ((38, 11), (40, 6)), ((45, 12), (47, 9))):
        c.line(*a, *b, HAIR_SHADE)                # strands

    # -- pink headband, tied at the side with flying ends -----------------
    band = poly(c, [(19, 12), (54, 12), (54, 17), (19, 17)])
    paint(c, band, BAND, OUTLINE)
    fill(c, edge(band, 0, 1, 1), BAND_SHADE)
    c.line(20, 13, 53, 13, BAND_LIGHT)
    tails = poly(c, [(53, 13), (61, 8), (63, 10), (58, 14), (64, 17), (62, 20), (54, 17)])
    paint(c, tails, BAND, OUTLINE)
    fill(c, edge(tails, 0, 1, 1), BAND_SHADE)
    paint(c, ell(c, 54, 15, 2, 2.5), BAND, OUTLINE)   # the knot

    # -- bushy grey brows and kind, smiling eyes ----------------------------
    pal = {'K': OUTLINE, 'W': EYE_WHITE, 'I': IRIS, 'H': HAIR, 'S': HAIR_SHADE,
           'C': SKIN_SHADE}
    brow = ['..SSSSS.',
            '.SHHHHSS',
            'SS.....S']
    eye = ['.KKKKKK.',
           'KKWIIWKK',
           'KWIIIIWK',
           '.C....C.',
           '..CCCC..']
    sprite(c, 25, 20, brow, pal)
    sprite(c, 40, 20, brow, pal, mirror=True)
    sprite(c, 25, 24, eye, pal)
    sprite(c, 40, 24, eye, pal, mirror=True)
    for x, y in ((24, 25), (23, 26), (48, 25), (49, 26)):     # laughter lines
        c.px(x, y, SKIN_SHADE)

    # -- nose, grey moustache and a wide open smile ----------------------
    sprite(c, 35, 28, ['..C.',
                       '..C.',
                       '.CC.',
                       'C..C'], pal)
    moustache = poly(c, [(29, 36), (33, 33), (36, 34), (40, 33), (44, 36), (40, 35), (36, 36), (33, 35)])
    paint(c, moustache, HAIR, OUTLINE)
    sprite(c, 31, 37, ['KWWWWWWWWK',
                       '.KMMMMMMK.',
                       '..KMTTMK..',
                       '...KKKK...'], {'K': OUTLINE, 'W': EYE_WHITE, 'M': MOUTH, 'T': TONGUE})
    return c
