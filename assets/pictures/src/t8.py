"""The general store's president: a grey-haired man in a dark red suit,
arms spread wide in welcome, smiling; on white."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite, thick_line

SIZE = (44, 42)

BACKGROUND = '#FFFFFF'
OUTLINE = '#201418'
SKIN = '#F8C8A0'
SKIN_SHADE = '#D8946C'
HAIR = '#A8A8B4'
HAIR_SHADE = '#70707C'
HAIR_LIGHT = '#E0E0E8'
SUIT = '#8C1C2C'
SUIT_SHADE = '#58101C'
SUIT_LIGHT = '#B83848'
SHIRT = '#FFFFFF'
SHIRT_SHADE = '#C8C8D8'
TIE = '#E0B030'
MOUTH = '#902828'
TONGUE = '#E86060'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- legs (trousers of the suit), cut off by the frame -------------------
    legs = poly(c, [(15, 34), (29, 34), (30, 42), (14, 42)])
    paint(c, legs, SUIT_SHADE, OUTLINE)
    c.line(22, 36, 22, 42, OUTLINE)

    # -- arms spread out to the sides, hands open ---------------------------
    for shoulder, elbow, hand in (((15, 22), (9, 20), (4, 15)),
                                  ((28, 22), (34, 20), (39, 15))):
        arm = thick_line(c, [shoulder, elbow, hand], 4)
        paint(c, arm, SUIT, OUTLINE)
        fill(c, edge(arm, 0, 1, 1), SUIT_SHADE)
        # an open hand: spread fingers, then the palm over their roots
        for dx in (-2, 0, 2):
            paint(c, box(c, hand[0] + dx, hand[1] - 6, 1, 4), SKIN, OUTLINE)
        palm = ell(c, hand[0], hand[1] - 1, 2.5, 2.5)
        paint(c, palm, SKIN, OUTLINE)
        fill(c, edge(palm, 0, 1, 1), SKIN_SHADE)

    # -- jacket: torso with white shirt front and gold tie ------------------
    torso = poly(c, [(13, 20), (17, 18), (27, 18), (31, 20), (30, 36), (14, 36)])
    paint(c, torso, SUIT, OUTLINE)
    fill(c, edge(torso, 1, 0, 2), SUIT_SHADE)
    fill(c, edge(torso, -1, 0, 1) & box(c, 0, 21, 44, 12), SUIT_LIGHT)
    shirt = poly(c, [(18, 18), (26, 18), (22, 28)])
    fill(c, shirt, SHIRT)
    fill(c, edge(shirt, 1, 0, 1), SHIRT_SHADE)
    sprite(c, 21, 19, ['KTK',
                       '.T.',
                       'TTT',
                       'TTT',
                       '.T.'], {'K': OUTLINE, 'T': TIE})
    # lapels and buttons
    c.polyline([(17, 18), (20, 24), (22, 29)], OUTLINE)
    c.polyline([(27, 18), (24, 24), (22, 29)], OUTLINE)
    c.px(22, 31, OUTLINE)
    c.px(22, 34, OUTLINE)

    # -- head ------------------------------------------------------------------
    for x in (15, 29):
        paint(c, ell(c, x, 10, 1.5, 2), SKIN, OUTLINE)
    face = ell(c, 22, 10, 6.5, 7.5)
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 1) & box(c, 0, 7, 44, 10), SKIN_SHADE)

    # -- grey hair combed back, thin on top --------------------------------
    hair = (ell(c, 22, 5, 7, 4) & box(c, 0, 2, 44, 4)) | box(c, 15, 4, 2, 6) | box(c, 28, 4, 2, 6)
    paint(c, hair, HAIR, OUTLINE)
    fill(c, edge(hair, 1, 0, 1), HAIR_SHADE)
    c.line(19, 2, 24, 2, HAIR_LIGHT)
    c.line(18, 4, 20, 3, HAIR_LIGHT)

    # -- smiling eyes, moustache and an open laugh ---------------------------
    pal = {'K': OUTLINE, 'H': HAIR_SHADE, 'M': MOUTH, 'T': TONGUE, 'W': SHIRT}
    sprite(c, 18, 8, ['.KK.',
                      'K..K'], pal)
    sprite(c, 23, 8, ['.KK.',
                      'K..K'], pal)
    sprite(c, 19, 13, ['HHHHHH'], pal)
    sprite(c, 19, 14, ['KWWWWK',
                       '.MTTM.',
                       '..MM..'], pal)
    return c
