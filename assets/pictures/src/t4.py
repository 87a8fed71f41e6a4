"""A wounded warrior: blue-purple crested helmet, eyes closed, streaks of
blood running down the face, red tunic; on white."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (45, 43)

BACKGROUND = '#FFFFFF'
OUTLINE = '#181020'
SKIN = '#F0C098'
SKIN_SHADE = '#C88C68'
HELMET = '#5C58C8'
HELMET_SHADE = '#363488'
HELMET_LIGHT = '#9C98F0'
TUNIC = '#C83030'
TUNIC_SHADE = '#842028'
TUNIC_LIGHT = '#E86050'
LEATHER = '#8A5A30'
LEATHER_SHADE = '#5C3818'
BLOOD = '#D80010'
BLOOD_DARK = '#900010'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- red tunic with a leather strap over one shoulder --------------------
    tunic = poly(c, [(0, 43), (1, 37), (8, 33), (16, 31), (28, 31), (36, 33),
                     (43, 37), (44, 43)])
    paint(c, tunic, TUNIC, OUTLINE)
    fill(c, edge(tunic, 1, 0, 3), TUNIC_SHADE)
    fill(c, edge(tunic, 0, -1, 1) & box(c, 2, 0, 12, 43), TUNIC_LIGHT)
    strap = poly(c, [(7, 34), (11, 33), (26, 43), (20, 43)])
    paint(c, strap, LEATHER, OUTLINE)
    fill(c, edge(strap, 1, 0, 1), LEATHER_SHADE)

    # -- neck with the tunic's collar -----------------------------------------
    paint(c, box(c, 18, 26, 9, 7), SKIN, OUTLINE)
    fill(c, box(c, 18, 28, 9, 2), SKIN_SHADE)
    collar = poly(c, [(15, 32), (22, 35), (29, 32), (29, 34), (22, 37), (15, 34)])
    paint(c, collar, TUNIC_SHADE, OUTLINE)

    # -- face -------------------------------------------------------------
    face = ell(c, 22, 18, 8.5, 9.5) | poly(c, [(14, 20), (30, 20), (27, 27), (22, 29), (17, 27)])
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 2), SKIN_SHADE)

    # -- helmet: dome, brow band and cheek guards ----------------------------
    helmet = (ell(c, 22, 14, 12, 9) & box(c, 0, 0, 45, 16)) \
        | poly(c, [(10, 14), (14, 14), (15, 22), (13, 27), (10, 22)]) \
        | poly(c, [(34, 14), (30, 14), (29, 22), (31, 27), (34, 22)])
    paint(c, helmet, HELMET, OUTLINE)
    fill(c, edge(helmet, 1, 0, 3), HELMET_SHADE)
    fill(c, edge(helmet, -1, 0, 1) & box(c, 0, 0, 45, 14), HELMET_LIGHT)
    c.polyline([(14, 7), (17, 5), (20, 4)], HELMET_LIGHT)
    c.line(12, 14, 32, 14, OUTLINE)               # brow band
    c.line(12, 13, 32, 13, HELMET_LIGHT)
    for x in (14, 30):                            # rivets
        c.px(x, 11, HELMET_SHADE)

    # -- the crest: a fin running up the front and over the top -------------
    crest = poly(c, [(20, 12), (20, 5), (17, 1), (18, 0), (26, 0), (27, 1), (24, 5), (24, 12)])
    paint(c, crest, HELMET, OUTLINE)
    fill(c, edge(crest, 1, 0, 1), HELMET_SHADE)
    fill(c, edge(crest, -1, 0, 1) | edge(crest, 0, -1, 1), HELMET_LIGHT)

    # -- blood running from under the helmet ----------------------------------
    for top, bottom in (((17, 15), (17, 23)), ((21, 15), (21, 18)), ((27, 15), (27, 22))):
        c.line(*top, *bottom, BLOOD)
        c.px(bottom[0], bottom[1] + 1, BLOOD_DARK)   # the drop at the end
    c.line(24, 26, 24, 28, BLOOD)                 # a trickle from the lip

    # -- closed eyes under pained brows ----------------------------------------
    pal = {'K': OUTLINE, 'S': SKIN_SHADE}
    sprite(c, 15, 16, ['...SS',
                       '.SS..',
                       'K...K',
                       'KKKKK',
                       '.KKK.'], pal)
    sprite(c, 25, 16, ['SS...',
                       '..SS.',
                       'K...K',
                       'KKKKK',
                       '.KKK.'], pal)

    # -- nose and a grimace ----------------------------------------------------
    c.px(22, 22, SKIN_SHADE)
    c.px(23, 23, SKIN_SHADE)
    c.polyline([(19, 26), (20, 25), (24, 25), (25, 26)], OUTLINE)
    return c
