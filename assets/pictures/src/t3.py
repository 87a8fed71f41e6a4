"""The clerk: a man in a green hat with a pink band, a green suit and a
pink tie, looking smug; on white."""

from pixelart import Canvas
from _faces import box, edge, ell, fill, paint, poly, sprite

SIZE = (38, 39)

BACKGROUND = '#FFFFFF'
OUTLINE = '#181418'
SKIN = '#F8C8A0'
SKIN_SHADE = '#D8946C'
HAIR = '#5A3820'
HAT = '#3CA848'
HAT_SHADE = '#22702E'
HAT_LIGHT = '#80D878'
SUIT = '#309040'
SUIT_SHADE = '#1C5C28'
SUIT_LIGHT = '#60C060'
PINK = '#F078B0'
PINK_SHADE = '#C04888'
SHIRT = '#FFFFFF'
EYE_WHITE = '#FFFFFF'
IRIS = '#402818'
MOUTH = '#903830'


def draw():
    c = Canvas(*SIZE, BACKGROUND)

    # -- neck ------------------------------------------------------------------
    paint(c, box(c, 16, 25, 7, 5), SKIN, OUTLINE)
    fill(c, box(c, 16, 27, 7, 1), SKIN_SHADE)

    # -- green suit, white shirt and pink tie --------------------------------
    suit = poly(c, [(0, 39), (1, 34), (7, 31), (14, 29), (24, 29), (31, 31),
                    (37, 34), (37, 39)])
    paint(c, suit, SUIT, OUTLINE)
    fill(c, edge(suit, 1, 0, 3), SUIT_SHADE)
    fill(c, edge(suit, 0, -1, 1) & box(c, 1, 0, 10, 39), SUIT_LIGHT)
    shirt = poly(c, [(15, 29), (23, 29), (19, 38)])
    paint(c, shirt, SHIRT, OUTLINE)
    sprite(c, 18, 29, ['TTT',
                       '.T.',
                       'TTT',
                       'TTS',
                       'TTS',
                       '.T.'], {'T': PINK, 'S': PINK_SHADE})
    c.polyline([(14, 29), (16, 33), (19, 38)], OUTLINE)   # lapels
    c.polyline([(24, 29), (22, 33), (19, 38)], OUTLINE)

    # -- ears, face and sideburns --------------------------------------------
    for x in (11, 27):
        paint(c, ell(c, x, 19, 1.5, 2.5), SKIN, OUTLINE)
    face = ell(c, 19, 18, 7.5, 8.5) | poly(c, [(12, 19), (26, 19), (23, 25), (19, 27), (15, 25)])
    paint(c, face, SKIN, OUTLINE)
    fill(c, edge(face, 1, 0, 2) & box(c, 0, 12, 38, 16), SKIN_SHADE)
    fill(c, box(c, 12, 13, 2, 4) | box(c, 25, 13, 2, 4), HAIR)

    # -- green hat: brim, crown with a pinched top, pink band ---------------
    crown = poly(c, [(11, 12), (12, 4), (15, 1), (19, 3), (23, 1), (26, 4), (27, 12)])
    paint(c, crown, HAT, OUTLINE)
    fill(c, edge(crown, 1, 0, 2), HAT_SHADE)
    fill(c, edge(crown, -1, 0, 1) & box(c, 0, 3, 38, 6), HAT_LIGHT)
    c.line(19, 4, 19, 7, HAT_SHADE)               # the crease in the crown
    band = box(c, 11, 9, 17, 3) & crown
    fill(c, band, PINK)
    fill(c, edge(band, 0, 1, 1), PINK_SHADE)
    brim = ell(c, 19, 13, 13, 2.5)
    paint(c, brim, HAT, OUTLINE)
    fill(c, edge(brim, 0, 1, 1), HAT_SHADE)
    c.line(10, 12, 15, 12, HAT_LIGHT)

    # -- smug, half-lidded eyes; one brow cocked --------------------------
    pal = {'K': OUTLINE, 'W': EYE_WHITE, 'I': IRIS, 'H': HAIR}
    sprite(c, 13, 16, ['HHHH.',
                       '.....',
                       'KKKKK',
                       'KIIWK',
                       '.KKK.'], pal)
    sprite(c, 21, 15, ['.HHH.',
                       'H...H',
                       '.....',
                       'KKKKK',
                       'KIIWK',
                       '.KKK.'], pal)

    # -- nose and a lopsided smirk --------------------------------------------
    c.px(19, 21, SKIN_SHADE)
    c.px(20, 22, SKIN_SHADE)
    c.polyline([(16, 24), (20, 24), (23, 22)], MOUTH)
    return c
